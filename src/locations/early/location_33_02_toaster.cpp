/*
 * Records the kinds of the buttons pressed in clickOrder and judges them at the third press, when
 * a wrong order releases every button and empties the list.
 */
#include "locations/early/location_33_02_toaster.h"

namespace locations {
namespace {

using Kind = Location_33_02_ToasterButton::ToasterButton;

const List<Kind> kRightOrder = {Kind::FIRE, Kind::ICE, Kind::TOAST};

}  // namespace

REGISTER(Location_33_02_ToasterButton) {
  FIELDS(buttonPressed, buttonGlow, toasterButton, pressed);
  OPERATIONS(ButtonPress, ResetButton);
}

void Location_33_02_ToasterButton::SetPressed(bool down) {
  buttonPressed->SetActive(down);
  buttonGlow->SetActive(down);
  pressed = down;
}

REGISTER(Location_33_02_Toaster) {
  type.Base<Puzzle>();
  FIELDS(buttons, onClick);
  OPERATIONS(CheckForWin);
}

void Location_33_02_Toaster::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const auto button = PieceAt<Location_33_02_ToasterButton>(hit);
  if (!button) return;
  onClick.InvokeEvents();
  // A button already down still fires onClick but adds nothing to clickOrder, so no kind enters
  // twice through one button.
  if (button->pressed) return;

  button->ButtonPress();
  clickOrder.push_back(button->toasterButton);
  // ICE, FIRE, TOAST is thus refused at the third press, not at the first.
  if (clickOrder.Count() == kRightOrder.Count()) CheckForWin();
}

void Location_33_02_Toaster::CheckForWin() {
  if (clickOrder == kRightOrder) {
    Log("<color=red>MG complete</color>");
    return ReportWin();
  }
  Log("<color=red>MG failed</color>");
  for (const auto& button : buttons) button->ResetButton();
  clickOrder.clear();
}

}  // namespace locations
