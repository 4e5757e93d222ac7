// Game time and real time. The calendar is in date_time.h.
#pragma once

#include "platform/core/standard.h"

namespace platform {

constexpr int kTicksPerSecond = 60;
/// The length of every frame, in seconds.
constexpr float kDeltaTime = 1.f / kTicksPerSecond;

/// How many ticks a wait of `seconds` lasts: one at least.
int64_t TicksFor(float seconds);

class Time {
 public:
  /// Ticks begun since the launch.
  static int64_t Frame() { return frame; }
  /// Seconds of game time since the launch.
  static float Now() { return static_cast<float>(static_cast<double>(frame + borrowedFrames) / kTicksPerSecond); }
  /// Seconds of real time since the launch.
  static float Real();

  /// In a simulation real time and the calendar advance with the tick, and a tick waits for background work, so that
  /// every run is the same. It holds across launches.
  static void Simulate(bool on);
  static bool IsSimulated();
  /// Lets simulated real time and the calendar pass without ticks, as while the app is in the background.
  static void PassRealTime(double seconds);
  /// All simulated seconds of this process.
  static double SimulatedSeconds();

  /// For the loop: a launch begins, a tick begins.
  static void Restart();
  static void Advance();
  /// For the scheduler: the frames that a routine being finished at once has skipped.
  static inline int64_t borrowedFrames = 0;

 private:
  static inline int64_t frame = 0;
};

}  // namespace platform
