/*
 * Runs a lock that accepts seven mixed colours in order. A click reaches Released, which sends the
 * confirm button to MoveToNext and the others to Toggle. Toggle keeps a running sum of the chosen
 * button ids, and that sum is also the ColorId of the mix, so judging and display need no lookup
 * table. MoveToNext compares it with the solution at currentPosition, then turns the pivot while
 * animationOn holds back further clicks.
 */
#include "minigames/code/colour_mixing_lock.h"

#include "minigames/core/switching.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"

namespace minigames {
namespace {

constexpr int kConfirmId = 1;
constexpr int kFirstColour = static_cast<int>(ColorMiniGameController2_3::ColorId::Red);
constexpr int kMostMixed = 2;
constexpr int kColourPositions = 7;
// Seven steps add up to a turn of 60 degrees, about 8.57 each.
constexpr float kStepDegrees = 60.f / kColourPositions;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

REGISTER(ColorGameButton2_3) {
  FIELDS(buttonId, normalPart, pressedPart, pressed);
  OPERATIONS(Pressed, Released);
}

void ColorGameButton2_3::Show(bool down) {
  normalPart->SetActive(!down);
  pressedPart->SetActive(down);
  pressed = down;
}

REGISTER(ColorMiniGameController2_3) {
  type.Base<Puzzle>();
  FIELDS(solutionColors, currentCombinationColors, colorButtons, selectedColor, numberOfSelected, colorHolders,
         pivotObject);
  type.Require("it needs seven colours and their holders", [](const auto& self) {
    return self.solutionColors.Count() == kColourPositions && self.colorHolders.Count() == kColourPositions;
  });
}

void ColorMiniGameController2_3::Released(Vec3 /*position*/, bool isClick, const Hit& hit) {
  if (!isClick || !hit || animationOn || currentPosition == kColourPositions) return;
  const auto button = hit.node->Get<ColorGameButton2_3>();
  if (!button) return;
  if (button->buttonId == kConfirmId) {
    StartStep(MoveToNext(button));
  } else {
    Toggle(*button);
    ShowOnly(currentCombinationColors, selectedColor - kFirstColour);
  }
}

// Red 2 plus yellow 4 gives 6, Orange; tapping yellow again takes it back to 2. The count and the
// sum start as if red were chosen, so the red button must start with `pressed` set.
void ColorMiniGameController2_3::Toggle(ColorGameButton2_3& button) {
  if (button.pressed) {
    --numberOfSelected;
    selectedColor -= button.buttonId;
    return button.Released();
  }
  // A third primary clears the first two and starts a new mix from itself.
  if (numberOfSelected == kMostMixed) {
    numberOfSelected = selectedColor = 0;
    for (const auto& other : colorButtons) other->Released();
  }
  ++numberOfSelected;
  selectedColor += button.buttonId;
  button.Pressed();
}

Routine ColorMiniGameController2_3::MoveToNext(Ref<ColorGameButton2_3> confirm) {
  confirm->Pressed();
  animationOn = true;
  if (selectedColor == static_cast<int>(solutionColors[currentPosition])) {
    ShowOnly(colorHolders[currentPosition]->Children(), selectedColor - kFirstColour);
    if (++currentPosition == kColourPositions) Finish();
  } else {
    currentPosition = 0;
    for (const Ref<Node>& holder : colorHolders) HideAll(holder->Children());
  }
  // The angle is absolute: three solved positions give about 25.7 degrees, and a wrong colour
  // swings back to 0.
  co_await Turn(pivotObject, Rotation::Z(static_cast<float>(currentPosition) * kStepDegrees), kTurnSeconds);
  animationOn = false;
  confirm->Released();
}

void ColorMiniGameController2_3::Finish() { MinigameController::instance->Finish(Get<MinigameObject>()); }

}  // namespace minigames
