/*
 * Lays out digit drums from a scroll value handed in from outside, and lets their puzzle be
 * finished on demand without looking at them.
 */
#include "locks/keypad/keypad_drums.h"

#include "locks/keypad/keypad_wheel.h"

namespace locks {

REGISTER(KX_KeypadHelperLocation_02_03) {
  type.Base<MiniGameInputController>();
  FIELDS(currentIndex, numbers, startPos, endPos, hidePos);
  OPERATIONS(SetNumbersPosition);
  type.Require("a drum needs digits, startPos, endPos and hidePos",
               [](const auto& drum) { return !drum.numbers.empty() && drum.startPos && drum.endPos && drum.hidePos; });
}

REGISTER(Location_02_03_KeypadScene) {
  type.Base<Puzzle>();
  FIELDS(numbers);
  OPERATIONS(CheckFinish, GetIsFinished);
}

void KX_KeypadHelperLocation_02_03::SetNumbersPosition(float currentScrollValueParam) {
  // With endPos 2 units above startPos, a value of 3.25 puts digit 3 half a unit above endPos and
  // digit 4 1.5 units below it. x and z stay those of endPos.
  const Vec3 rest = endPos->Position(), spacing(0, rest.y - startPos->Position().y, 0);
  currentIndex = LayOutStrip(numbers, currentScrollValueParam, *hidePos,
                             [&](Node& digit, float offset) { digit.SetPosition(rest + offset * spacing); });
}

void Location_02_03_KeypadScene::CheckFinish() {
  FinishCurrentMiniGame();
  // Set after the mini-game is finished, so GetIsFinished still gives false during that call.
  finished = true;
}

}  // namespace locks
