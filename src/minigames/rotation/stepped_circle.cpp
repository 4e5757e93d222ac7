/*
 * Turns a circle by a step and keeps its angle as a number, apart from the motion.
 */
#include "minigames/rotation/stepped_circle.h"

namespace minigames {

REGISTER(SteppedCircle) {
  FIELDS(circle, tapRotation, correctAngle, correctAngleSecond, currentAngle, degreePerSec, onCorrect, onWrong);
  type.Require("a circle needs its node and a speed",
               [](const SteppedCircle& self) { return self.circle && self.degreePerSec != 0; });
  // IsCorrect compares exactly with an angle kept in this range, so a correct angle of 360 could
  // never be met.
  type.Require("correct angles must lie in [0, 360)", [](const SteppedCircle& self) {
    return IsWithinOneTurn(self.correctAngle) && IsWithinOneTurn(self.correctAngleSecond.value_or(0));
  });
}

Routine SteppedCircle::TurnBy(float step) const {
  // The sign gives the direction only: -90 at a speed of 45 takes two seconds.
  return TurnLocal(circle, circle->LocalRotation() * Rotation::Z(step), std::abs(step / degreePerSec));
}

void SteppedCircle::Advance(float step) {
  currentAngle = std::fmod(currentAngle + step, 360.f);
  // fmod keeps the sign: 30 - 90 gives -60, which becomes 300.
  if (currentAngle < 0) currentAngle += 360;
}

}  // namespace minigames
