// Whether the scene moves in a way the eye follows, or only repeats its loops.
#pragma once

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {

/// A window draws at its full rate while anything moves but a repeating loop, and may draw loops alone less often.
class Motion {
 public:
  /// Something acted this tick that is not a loop repeating itself: input, a routine, a delayed call, a tween, a clip
  /// or an animation that runs to an end, a burst of particles, a component moving something of its own accord.
  static void Note() { lastNoted = Time::Frame(); }
  /// Whether nothing but loops has moved for the last `ticks`.
  static bool OnlyLoopsFor(int64_t ticks) { return Time::Frame() - *lastNoted > ticks; }

  /// Until this long after anything else moved, loops too are drawn at the full rate: long enough to bridge the ticks
  /// between the steps of a motion, short enough that a routine waking for one tick does not hold it for long.
  static constexpr int64_t kFullRateTicks = kTicksPerSecond / 10;
  /// While nothing moves but loops, such as a character's idle or drifting motes, a frame is drawn every this many
  /// ticks.
  static constexpr int64_t kTicksPerLoopFrame = 3;

  /// Whether only loops have moved for long enough that they may be drawn less often.
  static bool Calm() { return OnlyLoopsFor(kFullRateTicks); }
  /// Whether a frame is due, `ticksSinceFrame` ticks after the last one drawn.
  static bool FrameDue(bool calm, int64_t ticksSinceFrame) { return !calm || ticksSinceFrame >= kTicksPerLoopFrame; }

 private:
  static inline Static<int64_t> lastNoted;
};

}  // namespace platform
