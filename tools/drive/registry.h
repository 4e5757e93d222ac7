// The ways to teach the driver something. Each macro heads a function body, in any .cpp file of commands/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script.h"

namespace platform {
class Node;
}

namespace drive {

class Session;

/// COMMAND("clock", "DURATION", "moves the calendar") { ... session, args ... }
struct Command {
  void (*run)(Session& session, Args& args);
  std::string_view name, usage, help;
};

/// Whether a condition holds, and what was seen: the reason that is given if the line fails.
struct Finding {
  bool holds;
  std::string seen;
};

/// CONDITION("pref", "KEY VALUE", "...") { ... return Finding; } serves `expect`, `wait` and both with `not`.
struct Condition {
  Finding (*test)(Session& session, Args& args);
  std::string_view name, usage, help;
};

/// AT_LAUNCH() { ... } runs at every launch, before the first tick.
struct LaunchHook {
  void (*run)(Session& session);
};

/// BEFORE_TICK() { ... } runs before every tick that the session plays.
struct BeforeTickHook {
  void (*run)(Session& session);
};

/// AFTER_TICK() { ... } runs after every tick: the place to start listening to what a scene has just made.
struct TickHook {
  void (*run)(Session& session);
};

/// FINDER("bar") { ... } gives the node, or null, that the target "bar/NAME" means.
struct Finder {
  platform::Node* (*find)(const std::string& name);
  std::string_view prefix;
};

/// OBSTACLE() { ... } says why the game would not hear a touch on this node just now; "" if it would.
struct Obstacle {
  std::string (*describe)(platform::Node& node);
};

/// CONTENT_CHECK("levels") { ... } is part of --check. It adds a sentence to `problems` for each one, or throws.
struct ContentCheck {
  void (*run)(Session& session, std::vector<std::string>& problems);
  std::string_view name;
};

/// Everything of one of the kinds above that has been registered.
template <class Entry>
std::vector<Entry>& All() {
  static std::vector<Entry> entries;
  return entries;
}

/// Fails the line if there is no entry of this name.
template <class Entry>
const Entry& Named(std::string_view name) {
  for (const Entry& entry : All<Entry>()) {
    if (entry.name == name) return entry;
  }
  Fail("\"{}\" is unknown; scripts/drive --help lists what is known", name);
}

/// Compares what was seen with the rest of the line: "VALUE", or one of = != < <= > >= contains, then a value.
/// Numbers, and lists of them, are equal within a thousandth.
Finding Compare(std::string_view what, const std::string& seen, Args& args);

}  // namespace drive

#define DRIVE_JOIN_(a, b) a##b
#define DRIVE_JOIN(a, b) DRIVE_JOIN_(a, b)
// The counter, not the line, names each entry: files compiled together may hold entries on the same line.
#define DRIVE_REGISTER(Kind, Result, parameters, ...) \
  DRIVE_REGISTER_(__COUNTER__, Kind, Result, parameters, __VA_ARGS__)
#define DRIVE_REGISTER_(id, Kind, Result, parameters, ...)                                  \
  static Result DRIVE_JOIN(Kind, id) parameters;                                            \
  [[maybe_unused]] static const bool DRIVE_JOIN(registered, id) =                           \
      (::drive::All<::drive::Kind>().push_back({DRIVE_JOIN(Kind, id), __VA_ARGS__}), true); \
  static Result DRIVE_JOIN(Kind, id) parameters

#define DRIVE_SESSION [[maybe_unused]] ::drive::Session& session
#define DRIVE_ARGS [[maybe_unused]] ::drive::Args& args
#define COMMAND(...) DRIVE_REGISTER(Command, void, (DRIVE_SESSION, DRIVE_ARGS), __VA_ARGS__)
#define CONDITION(...) DRIVE_REGISTER(Condition, ::drive::Finding, (DRIVE_SESSION, DRIVE_ARGS), __VA_ARGS__)
#define AT_LAUNCH() DRIVE_REGISTER(LaunchHook, void, (DRIVE_SESSION))
#define BEFORE_TICK() DRIVE_REGISTER(BeforeTickHook, void, (DRIVE_SESSION))
#define AFTER_TICK() DRIVE_REGISTER(TickHook, void, (DRIVE_SESSION))
#define FINDER(prefix) DRIVE_REGISTER(Finder, ::platform::Node*, (const std::string& name), prefix)
#define OBSTACLE() DRIVE_REGISTER(Obstacle, std::string, ([[maybe_unused]] ::platform::Node & node))
#define CONTENT_CHECK(name) \
  DRIVE_REGISTER(ContentCheck, void, (DRIVE_SESSION, [[maybe_unused]] std::vector<std::string> & problems), name)
