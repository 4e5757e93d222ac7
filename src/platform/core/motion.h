// Whether the scene moves in a way the eye follows, or only repeats its loops.
#pragma once

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {

/// A window draws at its full rate while anything moves but a repeating loop, and may draw loops alone less often.
class Motion {
 public:
  /// Something acted this tick that is not a loop repeating itself: input, a routine, a delayed call, a tween, a clip
  /// or an animation that runs to an end, a burst of particles.
  static void Note() { lastNoted = Time::Frame(); }
  /// Whether nothing but loops has moved for the last `ticks`.
  static bool OnlyLoopsFor(int64_t ticks) { return Time::Frame() - *lastNoted > ticks; }

 private:
  static inline Static<int64_t> lastNoted;
};

}  // namespace platform
