// Plays scripts against the whole game with no display, each in a process of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "platform/content/documents.h"
#include "platform/core/time.h"
#include "program.h"
#include "session.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// A script, or the content check.
struct Job {
  // The script's path as it was given, or "content"; reports and failure pictures are named after
  // it.
  std::string name;
  std::function<void(Session&)> play;
};

template <class Entry>
std::string Manual(std::string_view heading) {
  // A copy, so that sorting leaves the registry in its own order.
  std::vector<Entry> entries = All<Entry>();
  std::ranges::sort(entries, {}, &Entry::name);
  std::string text = fmt::format("{}:\n", heading);
  for (const Entry& entry : entries) {
    // Name and usage are padded as one column, so the help texts line up while the two together
    // fit in 44 characters.
    text += fmt::format("  {:<44} {}\n", fmt::format("{} {}", entry.name, entry.usage), entry.help);
  }
  return text;
}

// Runs while a failure is being reported, so an error here is printed and not thrown: it must not
// hide the report.
void SaveLastPicture(Session& session, std::string name) {
  // Keeps the picture a single file name: "puzzles/box/solve" becomes
  // "failed-puzzles-box-solve.png".
  std::ranges::replace(name, '/', '-');
  try {
    if (session.IsRunning()) session.Print("  see " + session.Screenshot("failed-" + name + ".png").string());
  } catch (const std::exception& error) {
    session.Print(fmt::format("  no screenshot: {}", error.what()));
  }
}

// Plays one job in a session of its own and turns an exception into false. The session is gone
// when this returns, which matters in a child process: std::exit does not destroy the locals of
// its callers, and the session's destructor removes the temporary data.
bool Perform(const Job& job, const Options& options) {
  Session session(options);
  bool passed = true;
  try {
    job.play(session);
    session.Print(fmt::format("ok {} ({:.0f} s of play)", job.name, Time::SimulatedSeconds()));
  } catch (const std::exception& error) {
    passed = false;
    session.Print(fmt::format("FAILED {} (seed {})\n{}", job.name, session.options.seed, error.what()));
    std::string picture = fs::proximate(job.name).replace_extension();
    // The parts of a walk play the same script, perhaps side by side, so each needs its own
    // picture name.
    if (options.part.count > 1) picture += fmt::format("-part-{}-of-{}", options.part.index, options.part.count);
    SaveLastPicture(session, picture);
  }
  // Printed in one piece at the end, to keep the reports of parallel jobs apart.
  std::cout << session.output << std::flush;
  return passed;
}

/// Gives the number that failed.
int PerformInParallel(const std::vector<Job>& jobs, const Options& options, size_t atOnce) {
  // Finds the job again from the process that ended. The pointers stay valid because `jobs` does
  // not change.
  std::map<pid_t, const Job*> running;
  int failed = 0;
  // Fills the free places first, then waits for one child to end. With three jobs and two places:
  // two forks, a wait, the third fork, two waits.
  for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
    if (next != jobs.end() && running.size() < atOnce) {
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("Cannot start another process.");
      // The child must leave here; going on with the loop, it would start the remaining jobs
      // itself.
      if (child == 0) std::exit(Perform(*next, options) ? EXIT_SUCCESS : EXIT_FAILURE);
      running[child] = &*next++;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    // The status is nonzero both for a failing exit code and for a signal. Only the signal needs a
    // message below, since a job that failed by exception has printed its own.
    if (ended && status != 0) ++failed;
    if (ended && WIFSIGNALED(status)) {
      std::cout << "FAILED " << ended.mapped()->name << ": " << strsignal(WTERMSIG(status)) << std::endl;
    }
  }
  return failed;
}

int Main(int argc, char** argv) {
  Options options;
  std::vector<std::string> scripts;
  std::pair<int, int> size{options.size.x, options.size.y};
  std::pair<size_t, size_t> part{1, 1};
  // The library may answer 0 when it cannot tell the number, hence the least of one.
  size_t atOnce = std::max(1u, std::thread::hardware_concurrency());
  bool check = false;

  CLI::App program("Plays scripts against the game, with no display. See docs/play-scripts.md.");
  program.add_option("scripts", scripts, "The .play files")->check(CLI::ExistingFile);
  program.add_flag("--check", check, "Load all content, and refuse what is bad");
  program.add_option("--seed", options.seed, "Where chance starts")->capture_default_str();
  program.add_option("--size", size, "The screen, as 1280x720")->delimiter('x')->check(CLI::Range(1, 8192));
  program.add_option("--data-dir", options.dataDirectory, "Play here, one script after another, not on fresh data");
  program.add_option("--out", options.out, "Where screenshots go")->capture_default_str();
  program.add_option("--part", part, "Walk only this share of each walk, as 2/3 for the second of three")
      ->delimiter('/')
      ->check(CLI::PositiveNumber);
  program.add_option("-j,--jobs", atOnce, "How many scripts play at once")->check(CLI::PositiveNumber);
  program.add_flag("-v,--verbose", options.verbose, "Show each line as it is played, and the game's log");
  program.footer(Manual<Command>("Commands") + "\n" + Manual<Condition>("Conditions"));
  CLI11_PARSE(program, argc, argv);
  options.size = {size.first, size.second};
  // Set before any fork, so the children inherit it.
  KeepDocumentsAcrossLaunches(kKeptDocumentBytes);
  // The option's own check has refused 0 and less; what is left to refuse is a share such as 3/2.
  if (part.first > part.second) throw std::runtime_error("--part names a share past the last.");
  options.part = {part.first, part.second};

  std::vector<Job> jobs;
  if (check) jobs.push_back({"content", [](Session& session) { session.Run("check-content"); }});
  for (const std::string& script : scripts) jobs.push_back({script, [=](Session& session) { session.Play(script); }});
  if (jobs.empty()) throw std::runtime_error("Name a script to play, or --check; --help says more.");
  // A single job needs no child process and no closing count.
  if (jobs.size() == 1) return Perform(jobs[0], options) ? EXIT_SUCCESS : EXIT_FAILURE;

  // Jobs that share a data directory play one after another, since each may change what the next
  // one finds there.
  const int failed = PerformInParallel(jobs, options, options.dataDirectory.empty() ? atOnce : 1);
  fmt::print("{} passed, {} failed\n", std::ssize(jobs) - failed, failed);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace drive

// CLI11_PARSE answers bad options inside Main; what Main throws itself, such as for a bad --part,
// is reported here.
int main(int argc, char** argv) { return drive::RunReportingErrors("", drive::Main, argc, argv); }
