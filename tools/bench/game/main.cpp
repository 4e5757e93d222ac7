// Measures the whole game with the scripted player: its rooms at rest and in play, its longest ticks, its memory.

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <set>

#include "../allocations.h"
#include "figures.h"
#include "level_content.h"
#include "platform/content/documents.h"
#include "platform/core/motion.h"
#include "platform/core/time.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/scene_recorder.h"
#include "platform/graphics/window.h"
#include "platform/loop.h"
#include "platform/scene/routine.h"
#include "program.h"
#include "room/levels/level_order.h"
#include "session.h"
#include "shell/dialogs/ui_manager.h"

namespace drive {

/// Times reading the packed pages at both scales, and halving them as they are read.
void Pictures();

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kSettleSeconds = 5;  // a room's entrance, and its first idle loops
constexpr int kIdleTicks = 600;
constexpr double kLongestLoad = 30;

// The ticks that the session plays, and what was going on in the longest.

struct Tick {
  double ms;
  double cpuMs;  // of the game's thread: far below `ms` means it waited or was not scheduled
  bool loading;
  std::string where;
};

/// A dialog's first showing: the longest tick and the longest tick with its frame from the tick that shows it on.
struct FirstOpening {
  shell::DialogIDs dialog;
  int ticksLeft;
  Tick tick, frame;
  double mostCpuMs = 0;  // of a tick with its frame
};

constexpr int kFirstOpeningTicks = 60;

struct TickWatch {
  bool on = false;
  Window* window = nullptr;  // presented as the game does
  bool roomLines = false;    // a line with the memory as each room starts
  std::string room;
  int64_t lastFrameTick = 0;
  Clock::time_point start;
  double cpuStart = 0;
  std::vector<Tick> longest;        // the few longest, longest first
  std::vector<Tick> longestFrames;  // ticks with the frame drawn after them, the few longest, longest first
  std::set<shell::DialogIDs> shown;
  std::vector<FirstOpening> openings;
  int64_t ticks = 0;
} watch;

constexpr size_t kLongestKept = 10;

std::string Where() {
  const auto loader = room::LevelManager::instance;
  const std::string level = loader && loader->singleLevel ? loader->singleLevel->levelName : "-";
  const auto screens = shell::UIManager::instance;
  const std::string top = screens && !screens->openedDialogs.empty() ? EnumName(screens->openedDialogs.back()) : "-";
  return fmt::format("{} {} {} at {:.2f} s", CurrentScene(), level, top, Time::Now());
}

bool IsLoadingLevel() { return room::LevelManager::instance && *room::LevelManager::isCurrentlyLoadingLevel; }

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void PrintRoomStart();
void PrintPeakRise();

BEFORE_TICK() {
  if (!watch.on) return;
  watch.start = Clock::now();
  watch.cpuStart = ThreadCpuMs();
}

AFTER_TICK() {
  if (!watch.on) return;
  const double ms = Milliseconds(Clock::now() - watch.start).count();
  ++watch.ticks;
  const auto keep = [](std::vector<Tick>& longest, Tick tick) {
    if (longest.size() == kLongestKept && tick.ms <= longest.back().ms) return;
    longest.push_back(std::move(tick));
    std::ranges::sort(longest, std::greater{}, &Tick::ms);
    if (longest.size() > kLongestKept) longest.pop_back();
  };
  const Tick tick{ms, ThreadCpuMs() - watch.cpuStart, IsLoadingLevel(), Where()};
  keep(watch.longest, tick);
  if (const auto screens = shell::UIManager::instance) {
    for (const shell::DialogIDs id : screens->openedDialogs) {
      if (watch.shown.insert(id).second) watch.openings.push_back({id, kFirstOpeningTicks, {}, {}, 0});
    }
  }
  Tick frame = tick;
  // Frames are drawn as the game's loop draws them on a machine that keeps up.
  const bool calm = Motion::Calm();
  if (watch.window && Motion::FrameDue(calm, watch.ticks - watch.lastFrameTick)) {
    watch.lastFrameTick = watch.ticks;
    watch.window->Present(calm);
    frame = {Milliseconds(Clock::now() - watch.start).count(), ThreadCpuMs() - watch.cpuStart, tick.loading,
             tick.where};
    keep(watch.longestFrames, frame);
  }
  for (FirstOpening& opening : watch.openings) {
    if (opening.ticksLeft == 0) continue;
    --opening.ticksLeft;
    if (tick.ms > opening.tick.ms) opening.tick = tick;
    if (frame.ms > opening.frame.ms) opening.frame = frame;
    opening.mostCpuMs = std::max(opening.mostCpuMs, frame.cpuMs);
  }
  if (watch.roomLines) {
    PrintRoomStart();
    PrintPeakRise();
  }
}

// What a room holds once it has settled.

struct Census {
  int nodes = 0, sprites = 0, routines = 0;
};

void CountBelow(const Node& node, Census& census) {
  if (!node.IsActive()) return;
  ++census.nodes;
  for (int i = 0; i < node.ChildCount(); ++i) CountBelow(*node.Child(i), census);
}

Census TakeCensus() {
  Census census;
  for (int i = 0; i < SceneRoot().ChildCount(); ++i) CountBelow(*SceneRoot().Child(i), census);
  for (const auto& renderer : FindComponents<Renderer>()) census.sprites += renderer->IsEnabled();
  census.routines = RunningRoutineCount();
  return census;
}

/// The calls that drawing the screen would make: one a batch, with those of the pictures that cameras draw into.
/// The first frame lays out texts and fills the glyph atlas, so it is the second that counts.
size_t CountDrawCalls() {
  SceneRecorder recorder;
  std::function<size_t(const Texture*)> count = [&](const Texture* target) {
    DrawList list;
    recorder.Record(target, list);
    size_t calls = list.batches.size();
    for (const DrawList::Batch& batch : list.batches) {
      const Texture* shown = batch.fill.texture;
      if (shown && shown != target && shown->GetKind() == Texture::Kind::Target) calls += count(shown);
    }
    return calls;
  };
  count(nullptr);
  return count(nullptr);
}

/// The screen that every session of this run has, and its hidden window.
std::pair<int, int> screenSize{Options{}.size.x, Options{}.size.y};

glm::ivec2 ScreenSize() { return {screenSize.first, screenSize.second}; }

Options Fresh() { return Options{.size = ScreenSize()}; }

std::filesystem::path SolutionOf(const std::string& level) {
  const size_t split = level.rfind('_');
  return std::filesystem::path("content/worlds") / level.substr(0, split) / level.substr(split + 1) / "solve.play";
}

void Rooms() {
  fmt::print("{:<16} {:>6} {:>8} {:>9}\n", "room", "nodes", "sprites", "routines");
  for (const auto& level : GameLevels()) {
    Session session(Fresh());
    session.Run("level " + level->levelName);
    session.Wait(kSettleSeconds);
    const Census census = TakeCensus();
    fmt::print("{:<16} {:>6} {:>8} {:>9}\n", level->levelName, census.nodes, census.sprites, census.routines);
    session.Quit();
  }
}

void Room(const std::string& level, const std::filesystem::path& solution) {
  {
    Session session(Fresh());
    session.Run("level " + level);
    session.Wait(kSettleSeconds);
    const Census census = TakeCensus();
    std::vector<double> ms;
    ms.reserve(kIdleTicks);
    size_t allocations = 0;
    for (int i = 0; i < kIdleTicks; ++i) {
      const size_t before = bench::AllocationCount();
      const Clock::time_point start = Clock::now();
      platform::Tick();
      ms.push_back(Milliseconds(Clock::now() - start).count());
      allocations += bench::AllocationCount() - before;
    }
    session.Tick(0);
    fmt::print(
        "room={} nodes={} sprites={} routines={} logic_ms={:.4f} longest_ms={:.3f} draw_calls={} "
        "idle_allocations={}\n",
        level, census.nodes, census.sprites, census.routines, Median(ms), std::ranges::max(ms), CountDrawCalls(),
        allocations);
    session.Quit();
  }
  KeepDocumentsAcrossLaunches(kKeptDocumentBytes);  // as the tests play it, from its first launch
  const double gameBefore = Time::SimulatedSeconds(), cpuBefore = ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  Session session(Fresh());
  session.Play(solution);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double game = Time::SimulatedSeconds() - gameBefore, cpu = ProcessCpuSeconds() - cpuBefore;
  // Wall time stretches with the machine's load; the processor time says what a quiet machine would take.
  fmt::print("solve game_s={:.1f} wall_s={:.2f} speed={:.0f}x cpu_s={:.2f} cpu_speed={:.0f}x\n", game, wall,
             game / wall, cpu, game / cpu);
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// What is allocated, with the large blocks that have pages of their own.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// A partial run still tells how memory went up to where it got.
void PrintRoomStart() {
  const auto loader = room::LevelManager::instance;
  if (!loader || !loader->singleLevel || IsLoadingLevel() || loader->singleLevel->levelName == watch.room) return;
  watch.room = loader->singleLevel->levelName;
  const struct mallinfo2 heap = mallinfo2();
  fmt::print("room={} tick={} resident_mb={:.1f} peak_mb={} heap_mb={:.1f} main_heap_mb={:.1f} free_mb={:.1f}\n",
             watch.room, watch.ticks, ResidentMegabytes(), PeakMegabytes(), HeapMegabytes(),
             static_cast<double>(heap.arena) / (1 << 20), static_cast<double>(heap.fordblks) / (1 << 20));
  std::fflush(stdout);
}

/// Where the peak was reached: each tick after which it stands 2 MB above where it last stood at such a line.
void PrintPeakRise() {
  constexpr long kRise = 2;
  static long printed = 0;
  const long peak = PeakMegabytes();
  if (peak < printed + kRise) return;
  printed = peak;
  const struct mallinfo2 heap = mallinfo2();
  fmt::print("peak tick={} peak_mb={} resident_mb={:.1f} heap_mb={:.1f} main_heap_mb={:.1f} free_mb={:.1f}{} {}\n",
             watch.ticks, peak, ResidentMegabytes(), HeapMegabytes(), static_cast<double>(heap.arena) / (1 << 20),
             static_cast<double>(heap.fordblks) / (1 << 20), IsLoadingLevel() ? " loading" : "", Where());
  std::fflush(stdout);
}

void PrintLongest() {
  for (const Tick& tick : watch.longest) {
    fmt::print("  tick_ms={:.1f} cpu_ms={:.1f}{} {}\n", tick.ms, tick.cpuMs, tick.loading ? " loading" : "",
               tick.where);
  }
  for (const Tick& frame : watch.longestFrames) {
    fmt::print("  with its frame: {:.1f} ms, cpu {:.1f} ms{} {}\n", frame.ms, frame.cpuMs,
               frame.loading ? " loading" : "", frame.where);
  }
  std::ranges::sort(watch.openings, std::greater{}, [](const FirstOpening& opening) { return opening.frame.ms; });
  fmt::print("first openings, the longest tick and tick with its frame in the second from each: {}\n",
             watch.openings.size());
  for (const FirstOpening& opening : watch.openings) {
    fmt::print("  {}: tick {:.1f} ms, cpu {:.1f}; with its frame {:.1f} ms, cpu {:.1f}; most cpu {:.1f}; {}\n",
               EnumName(opening.dialog), opening.tick.ms, opening.tick.cpuMs, opening.frame.ms, opening.frame.cpuMs,
               opening.mostCpuMs, opening.frame.where);
  }
}

/// Plays a script as the game would run it, its frames drawn into a window that nobody sees.
void Campaign(const std::filesystem::path& script) {
  Window window({.title = "bench", .size = ScreenSize(), .waitForDisplay = false, .hidden = true});
  Texture::SetDecodeAhead(true);  // as in a shown window
  watch = {.on = true, .window = &window, .roomLines = true};
  const Clock::time_point start = Clock::now();
  {
    Session session(Fresh());
    session.Play(script);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  fmt::print("campaign ticks={} wall_s={:.1f} longest_tick_ms={:.1f} longest_frame_ms={:.1f} peak_mb={}\n", watch.ticks,
             wall, watch.longest.empty() ? 0 : watch.longest.front().ms,
             watch.longestFrames.empty() ? 0 : watch.longestFrames.front().ms, PeakMegabytes());
  PrintLongest();
  watch = {};
}

/// Loads the levels of the play order in turn, from the level select, all of them or the first `round`, and reports
/// memory after each round or every so many loads; drawn, it presents frames as `Campaign` does.
void Loads(int count, int round, int every, bool drawn) {
  std::optional<Window> window;
  if (drawn) {
    window.emplace(Window::Options{.title = "bench", .size = ScreenSize(), .waitForDisplay = false, .hidden = true});
    Texture::SetDecodeAhead(true);  // as in a shown window
  }
  Session session(Fresh());
  const List<Shared<room::SingleLevel>> levels = GameLevels();
  session.Run("level " + levels.front()->levelName);
  const int playOrder = room::LevelOrder::instance->finalLevels.Count();
  round = round > 0 ? std::min(round, playOrder) : playOrder;
  if (every <= 0) every = round;
  watch = {.on = true, .window = window ? &*window : nullptr};
  for (int load = 1; load <= count; ++load) {
    const auto& order = room::LevelOrder::instance;
    const int index = load % round;
    order->SpawnLevelByIndex(index, true);
    const Shared<room::SingleLevel> wanted = order->finalLevels[index];
    session.WaitUntil(kLongestLoad, [&] {
      return Finding{room::LevelManager::instance->singleLevel == wanted && !IsLoadingLevel(),
                     "the level has not loaded"};
    });
    session.Wait(1);
    if (load % every == 0) {
      malloc_trim(0);
      fmt::print("loads={} level={} resident_mb={:.1f} peak_mb={} heap_mb={:.1f} textures={}\n", load,
                 wanted->levelName, ResidentMegabytes(), PeakMegabytes(), HeapMegabytes(), Texture::LiveCount());
      std::fflush(stdout);
    }
  }
  fmt::print("longest ticks over {} loads:\n", count);
  PrintLongest();
  watch = {};
}

int Main(int argc, char** argv) {
  CLI::App program("Measures the game with the scripted player; see docs/speed.md.");
  program.require_subcommand(1);
  program.add_option("--size", screenSize, "The screen, as 1280x720")->delimiter('x')->check(CLI::Range(1, 8192));
  program.add_subcommand("rooms", "Counts what each room holds once settled")->callback(Rooms);
  std::string level;
  std::filesystem::path solution;
  CLI::App* room =
      program.add_subcommand("room", "A room's tick at rest, its draw calls, and the pace of its solution");
  room->add_option("level", level, "As Location_01_01")->required();
  room->add_option("--solution", solution, "Its solve.play; found in content/ when not given");
  room->callback([&] { Room(level, solution.empty() ? SolutionOf(level) : solution); });
  std::filesystem::path script;
  CLI::App* campaign =
      program.add_subcommand("campaign", "Plays a script with its frames drawn as the game draws them");
  campaign->add_option("script", script)->required()->check(CLI::ExistingFile);
  campaign->callback([&] { Campaign(script); });
  int count = 200, round = 0;
  CLI::App* loads = program.add_subcommand("loads", "Loads levels one after another, watching memory");
  loads->add_option("count", count)->capture_default_str();
  loads->add_option("--round", round, "How many levels are loaded in turn; all of the play order by default");
  int every = 0;
  loads->add_option("--every", every, "Reports memory every so many loads; by default after each round");
  bool drawn = false;
  loads->add_flag("--drawn", drawn, "Draws frames as the game does, into a window that nobody sees");
  loads->callback([&] { Loads(count, round, every, drawn); });
  program.add_subcommand("pictures", "Times reading the packed pages at both scales, and halving them as read")
      ->callback(Pictures);
  CLI11_PARSE(program, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) { return drive::RunReportingErrors("bench_game: ", drive::Main, argc, argv); }
