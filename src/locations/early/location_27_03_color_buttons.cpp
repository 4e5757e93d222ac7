/*
 * Runs a two-colour button puzzle and keeps a second set of nodes in step with it. A press on the
 * panel reaches one button, which flashes, swaps its colour and raises two static events: one with
 * its id and colour for its likeness, one bare for the panel. The panel then tests its buttons,
 * and a win raises a further event that starts the win animation.
 */
#include "locations/early/location_27_03_color_buttons.h"

#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"

namespace locations {

constexpr float kPressSeconds = 0.1f;

REGISTER(Location_27_03_Button) {
  FIELDS(id, blue, red, pressed, side, correctSide);
  OPERATIONS(ButtonClicked);
}

Routine Location_27_03_Button::Flip() {
  co_await Flash(pressed, kPressSeconds);
  // `side` still holds the old colour here, so BLUE means that the button is about to show red.
  const bool toRed = side == ButtonSide::BLUE;
  ShowEither(toRed, red, blue);
  side = toRed ? ButtonSide::RED : ButtonSide::BLUE;
  // Both events must follow the change of `side`, since the panel's win check reads it through
  // IsCorrect.
  OnButtonChangeValue->Raise(id, toRed ? "red" : "blue");
  OnButtonChanged->Raise();
}

REGISTER(Location_27_03_Color_Buttons) {
  type.Base<Puzzle>();
  FIELDS(buttons, onClick);
  OPERATIONS(TriggerCheckForWin);
}

void Location_27_03_Color_Buttons::Subscribe() {
  Hear(Location_27_03_Button::OnButtonChanged, &Location_27_03_Color_Buttons::TriggerCheckForWin);
}

void Location_27_03_Color_Buttons::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const auto button = PieceAt<Location_27_03_Button>(hit);
  if (!button) return;
  onClick.InvokeEvents();
  button->ButtonClicked();
}

void Location_27_03_Color_Buttons::TriggerCheckForWin() {
  if (!CheckForWin()) return;
  Log("Keypad solved");
  OnColorButtonsWin->Raise();
  // The win event is raised in any case; only SetEndFinish depends on finding a MinigameObject
  // above this node.
  if (const auto minigame = node().GetInParents<MinigameObject>()) MinigameController::instance->SetEndFinish(minigame);
}

REGISTER(Location_27_03_Button_VA) {
  FIELDS(id, blue, red);
  OPERATIONS(SetButton);
}

void Location_27_03_Button_VA::Subscribe() {
  Hear(Location_27_03_Button::OnButtonChangeValue, &Location_27_03_Button_VA::ChangeButtonValue);
}

void Location_27_03_Button_VA::ChangeButtonValue(int buttonId, const std::string& value) {
  // Every likeness hears the change of every button, so the id picks the one that follows.
  if (buttonId == id) SetButton(value);
}

void Location_27_03_Button_VA::SetButton(const std::string& value) {
  // Any other text leaves the shown colour as it was.
  if (value == "red" || value == "blue") ShowEither(value == "red", red, blue);
}

REGISTER(Location_27_03_Color_Buttons_VA) {
  FIELDS(colorButtonsAnimatorsVA);
  OPERATIONS(PlayWinAnimation);
}

void Location_27_03_Color_Buttons_VA::Subscribe() {
  Hear(Location_27_03_Color_Buttons::OnColorButtonsWin, &Location_27_03_Color_Buttons_VA::PlayWinAnimation);
}

}  // namespace locations
