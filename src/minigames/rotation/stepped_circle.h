#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A circle that turns by a fixed step at each tap.
struct SteppedCircle {
  static void Describe(Type<SteppedCircle>& type);

  /// Only the motion; `Advance` counts it.
  Routine TurnBy(float step) const;
  void Advance(float step);
  bool IsCorrect() const { return currentAngle == correctAngle || currentAngle == correctAngleSecond; }
  void AnnounceAngle() const { (IsCorrect() ? onCorrect : onWrong).InvokeEvents(); }

  Ref<Node> circle;
  float tapRotation = 0;
  float correctAngle = 0;
  std::optional<float> correctAngleSecond;  // for a circle that looks right in two ways
  float currentAngle = 0;                   // in [0, 360) after any turn, and compared exactly
  float degreePerSec = 0;
  KxEventSystem onCorrect, onWrong;
};

inline bool IsWithinOneTurn(float degrees) { return degrees >= 0 && degrees < 360; }

}  // namespace minigames
