/*
 * Plays script lines against a game that it launches, ticks and shuts down. Run hands each line to
 * its registered command, which calls back into the session; the first call that needs a game
 * starts one through EnsureRunning. Faults are collected after every tick, line and shutdown, and
 * become a Failure unless they were expected. `files` tells where includes are looked for and
 * which opening a script gets, while `launches` varies the seed and dates the expected faults.
 */
#include "session.h"

#include <fstream>

#include "app/launch.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/graphics/window.h"
#include "platform/input/input_feed.h"
#include "platform/loop.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// Stops a file that includes itself, directly or through others, before the stack runs out.
constexpr size_t kDeepestInclude = 32;

fs::path MakeTemporaryDirectory() {
  std::string path = fs::temp_directory_path() / "latchkey-drive-XXXXXX";
  // mkdtemp writes the name it chose over the six X's, so it needs the string's own buffer.
  if (!mkdtemp(path.data())) Fail("cannot make a directory in {}", fs::temp_directory_path().string());
  return path;
}

/// puzzles/NAME/solve.play opens its puzzle, and worlds/WORLD/STAGE/solve.play its room.
std::string OpeningLine(const fs::path& script) {
  // Made absolute first, because a bare "solve.play" has no parent folders to read the names from.
  const fs::path folder = fs::absolute(script).lexically_normal().parent_path(), above = folder.parent_path();
  if (script.filename() != "solve.play") return "launch";
  if (above.filename() == "puzzles") return "puzzle " + folder.filename().string();
  // "worlds/attic/3/solve.play" gives "level attic_3".
  return fmt::format("level {}_{}", above.filename().string(), folder.filename().string());
}

}  // namespace

// `options` is declared before `ownsDataDirectory` and so is filled first; the test reads the
// member, not the emptied parameter.
Session::Session(Options given) : options(std::move(given)), ownsDataDirectory(options.dataDirectory.empty()) {
  if (ownsDataDirectory) options.dataDirectory = MakeTemporaryDirectory();
  Time::Simulate(true);
}

Session::~Session() {
  // The game goes before the directory it plays in. The error code keeps a failed removal from
  // throwing out of the destructor.
  game.reset();
  std::error_code ignored;
  if (ownsDataDirectory) fs::remove_all(options.dataDirectory, ignored);
}

void Session::Play(const fs::path& file) {
  Include(file);
  for (const std::string& line : std::exchange(closingLines, {})) {
    try {
      Run(line);
    } catch (const std::exception& error) {
      Fail("{}: at its end: {}\n  {}", file.string(), line, error.what());
    }
  }
  // Comes before the check below, since an expected fault may still arrive during shutdown.
  Quit();
  for (const ExpectedFault& expected : expectedFaults) {
    if (!expected.came)
      Fail("{}: {} expected a fault naming \"{}\", which never came", file.string(), expected.cause, expected.text);
  }
}

void Session::ExpectFault(ExpectedFault expected) {
  // The game running now may read what was damaged, or else the next one that starts.
  expected.lastLaunch = launches;
  expectedFaults.push_back(std::move(expected));
}

void Session::Include(const fs::path& name) {
  // The script itself is named from the working directory, an include from the folder of the file
  // that holds it.
  const fs::path file = files.empty() ? name : (files.back().parent_path() / name).lexically_normal();
  std::ifstream lines(file);
  if (!lines || !fs::is_regular_file(file)) Fail("cannot read {}", file.string());
  if (files.size() == kDeepestInclude) Fail("{} includes itself", file.string());

  files.push_back(file);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      Run(line);
      if (betweenLines && game) betweenLines(line);
    } catch (const std::exception& error) {
      // Each open file adds its place, so the message leads from the script down through the
      // includes to the failed line.
      Fail("{}:{}: {}\n  {}", file.string(), number, Trim(line), error.what());
    }
  }
  files.pop_back();
}

void Session::Run(std::string_view line) {
  Args args(line);
  if (args.Empty()) return;
  if (options.verbose) fmt::print(stderr, "[{:.2f}] > {}\n", Time::Now(), line);
  Named<Command>(args.Word()).run(*this, args);
  // Words left over are noticed only once the command has run, for only the command knows how many
  // it takes.
  args.Finish();
  FailOnFaults();
  if (!afterEachLine || !game) return;
  if (const std::string wrong = afterEachLine(); !wrong.empty()) Fail("{}", wrong);
}

void Session::Launch(const std::optional<std::string>& scene) {
  // Must come first: faults during shutdown can still mark an expectation as met, and the lines
  // below drop those and judge the rest.
  Quit();
  std::erase_if(expectedFaults, [](const ExpectedFault& expected) { return expected.came; });
  for (const ExpectedFault& expected : expectedFaults) {
    if (expected.lastLaunch < launches)
      Fail("{} expected a fault naming \"{}\" before this launch, which never came", expected.cause, expected.text);
  }
  app::Launch::Settings settings{
      .dataDirectory = options.dataDirectory, .seed = options.seed + launches++, .screenSize = options.size};
  settings.remoteConfig = options.remoteConfig;
  if (scene) settings.firstScene = *scene;
  settings.contentUrl = options.contentUrl;
  // Taken out of the options, so that it starts this launch only.
  settings.notification = std::exchange(options.notification, std::nullopt);
  SetLogging(options.verbose);
  game = std::make_unique<app::Launch>(settings);
  for (const LaunchHook& hook : All<LaunchHook>()) hook.run(*this);
}

void Session::Quit() {
  if (!game) return;
  // The game hears that it goes to the background, and has ticks to act on it, before it is
  // destroyed.
  InputFeed::SetInBackground(true);
  DeliverInput();
  // Copied and put back, so that the device's profile comes through the teardown unchanged for the
  // next launch.
  const DeviceProfile device = Device::Profile();
  game.reset();
  Device::Profile() = device;
  FailOnFaults();
}

void Session::EnsureRunning() {
  if (game) return;
  // Only the first start is implicit. After a Quit the script has to launch the game itself.
  if (launches > 0) Fail("the game is not running");
  const std::string opening = files.empty() ? "launch" : OpeningLine(files.front());
  Args args(opening);
  // The path is quoted because it may hold spaces, which would split it into several words.
  if (args.Take("puzzle")) RunAtEnd(fmt::format("check-board {} \"{}\"", args.Word(), files.front().string()));
  const bool isRoom = args.Take("level");
  if (isRoom) RunAtEnd("check-room " + args.Word());
  Run(opening);
  // What the solution pans to and brings out must be clear of the HUD as well, and what comes out must answer a tap.
  if (isRoom) {
    Run("check-hud-clear");
    Run("check-answers along");
  }
}

void Session::Tick(int count) {
  EnsureRunning();
  for (int i = 0; i < count; ++i) {
    for (const BeforeTickHook& hook : All<BeforeTickHook>()) hook.run(*this);
    platform::Tick();
    for (const TickHook& hook : All<TickHook>()) hook.run(*this);
    // Checked inside the loop, so a fault stops play at the tick that brought it.
    FailOnFaults();
  }
}

void Session::Wait(double seconds) {
  if (seconds < 0) Fail("time does not run backwards");
  // Before the first launch this does not apply: Tick below then starts the game.
  if (launches > 0 && (!game || InputFeed::IsInBackground())) return Time::PassRealTime(seconds);
  Tick(static_cast<int>(TicksFor(static_cast<float>(seconds))));
}

void Session::DeliverInput() {
  // Ticks at least once, even when no input is waiting.
  do {
    Tick();
  } while (!InputFeed::IsDrained());
}

void Session::WaitUntil(double seconds, const std::function<Finding()>& test) {
  EnsureRunning();
  // Tests before the first tick and again after the last: 0 seconds means one test and no tick.
  for (int64_t ticksLeft = TicksFor(static_cast<float>(seconds));; --ticksLeft) {
    const Finding finding = test();
    if (finding.holds) return;
    if (ticksLeft == 0) Fail("after {} s, {}", seconds, finding.seen);
    Tick();
  }
}

fs::path Session::Screenshot(const fs::path& name) {
  EnsureRunning();
  const fs::path file = options.out / name;
  SaveScreenshot(file);
  return file;
}

void Session::Print(std::string_view text) { output += fmt::format("{}\n", text); }

void Session::FailOnFaults() {
  std::vector<std::string> faults = TakeFaults();
  std::erase_if(faults, [&](const std::string& fault) {
    bool excused = false;
    for (ExpectedFault& expected : expectedFaults) {
      // No early exit, so one fault can meet several expectations. `came` stays set, which excuses
      // repeats until Launch drops the entry.
      if (Contains(fault, expected.text)) excused = expected.came = true;
    }
    return excused;
  });
  if (!faults.empty()) Fail("fault: {}", Join(faults, "\n  fault: "));
}

}  // namespace drive
