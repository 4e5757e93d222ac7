/*
 * Withholds input from the game between enable and disable, and raises `onBack` from the raw key
 * state, which withholding leaves readable.
 */
#include "platform/ui/modal_screen.h"

#include "platform/input/input.h"

namespace platform {

REGISTER(ModalScreen) {
  FIELDS(onBack);
  type.Operation("Back", [](ModalScreen& screen) { screen.onBack.Raise(); });
}

void ModalScreen::OnEnable() { Input::Withhold(true); }
void ModalScreen::OnDisable() { Input::Withhold(false); }

void ModalScreen::Update() {
  if (Input::RawKeyUp(Key::Back)) onBack.Raise();
}

}  // namespace platform
