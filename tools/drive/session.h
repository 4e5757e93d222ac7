#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "registry.h"

namespace app {
class Launch;
}

namespace drive {

using namespace platform;

/// How much of the content's text a script keeps parsed from one launch to the next: the game's scene, the lists
/// that every launch reads and the rooms it plays.
constexpr size_t kKeptDocumentBytes = 16 << 20;

/// The `index`th, from 1, of `count` parts of a walk that is played by several processes side by side.
struct Part {
  size_t index = 1, count = 1;
};

struct Options {
  uint64_t seed = 1;
  glm::ivec2 size{1280, 720};
  std::filesystem::path dataDirectory;  // empty: a fresh one, removed afterwards
  std::filesystem::path out = "build/screenshots";
  std::string remoteConfig;  // a file; empty for the built-in one
  bool verbose = false;
  std::string contentUrl;
  std::optional<int> notification;  // its tap starts the next launch
  Part part;
};

/// One player with one device, who may launch the game many times. Whatever goes wrong throws a `Failure`.
class Session {
 public:
  explicit Session(Options options);
  ~Session();

  /// Plays a whole script, then whatever was left for its end, and shuts the game down.
  void Play(const std::filesystem::path& file);
  /// Plays a file that is named from the folder of the one being played.
  void Include(const std::filesystem::path& file);
  /// Plays one line, as "tap Door".
  void Run(std::string_view line);
  /// Leaves a line to be played after the script's last.
  void RunAtEnd(std::string line) { closingLines.push_back(std::move(line)); }

  /// Starts the game, after shutting down the one that runs. No tick has run yet when this returns.
  /// `scene` replaces the first scene; "" gives none.
  void Launch(const std::optional<std::string>& scene = std::nullopt);
  void Quit();
  bool IsRunning() const { return game != nullptr; }
  /// Starts the game for a script that has not: a solve.play on its room or puzzle, any other as a player does.
  void EnsureRunning();

  /// A fault in any of the ticks fails the line.
  void Tick(int count = 1);
  /// Lets time pass: by ticks, or without them while the game is in the background or shut down.
  void Wait(double seconds);
  /// Ticks until everything fed to `InputFeed` has arrived.
  void DeliverInput();
  /// Ticks until `test` holds; after `seconds` of game time it fails with what was last seen.
  void WaitUntil(double seconds, const std::function<Finding()>& test);

  /// Gives the file's path.
  std::filesystem::path Screenshot(const std::filesystem::path& name);
  void Print(std::string_view text);

  Options options;
  /// Checked after every line: "" when it holds, else what is wrong.
  std::function<std::string()> afterEachLine;
  /// Played after each line of a script's files, with the line, while the game runs; not after the lines that a
  /// command plays.
  std::function<void(std::string_view line)> betweenLines;
  /// What the script has printed, shown in one piece when it ends.
  std::string output;
  /// A fault that contains `text` is what the script asked for, such as reading a file that it damaged. It must come
  /// in the game that runs when it is asked for or in the next one started; the launch after that ends it, and fails
  /// the script if it never came. Once it has come, it is excused until the next launch, which must ask again.
  struct ExpectedFault {
    std::string text, cause;  // the command that asked for it
    bool came = false;
    int lastLaunch = 0;  // the last launch in which it may come; ExpectFault sets it
  };
  void ExpectFault(ExpectedFault expected);
  std::vector<ExpectedFault> expectedFaults;

 private:
  void FailOnFaults();

  std::unique_ptr<app::Launch> game;
  std::vector<std::filesystem::path> files;  // the script and the includes that are open
  std::vector<std::string> closingLines;
  bool ownsDataDirectory = false;
  int launches = 0;
};

}  // namespace drive
