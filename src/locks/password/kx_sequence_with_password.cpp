/*
 * Gives a password lock buttons with effects of their own. PasswordLock::Pressed blocks input and
 * calls DigitPressed, which writes the digit and, in fill-all mode, raises the button's list,
 * starts its timed block and then asks for the verdict.
 */
#include "locks/password/kx_sequence_with_password.h"

namespace locks {
namespace {

bool ListOpensInput(const KxEventSystem& list) {
  return list.events.Any([](const KxEvent& event) { return event.inputState == KxEvent::InputState::Active; });
}

}  // namespace

REGISTER(KX_SequenceWithPassword::ButtonObjects) { FIELDS(button, buttonBlockDuration); }

REGISTER(KX_SequenceWithPassword) {
  type.Base<PasswordLock>();
  FIELDS(buttons, onClickButton);
  type.Require("every button needs its onClickButton and its buttonBlockDuration", [](const auto& self) {
    // EffectOf gives -1 for a button without a list, so that button fails here too, and
    // DigitPressed can index both lists unchecked.
    const auto isTimed = [&](Ref<Node> key) { return self.buttons.buttonBlockDuration.HasIndex(self.EffectOf(key)); };
    return !self.fillAllNumbers || self.buttons.button.All(isTimed);
  });
  // Reject leaves input blocked under this row's LeavesInput, so an event list has to open it.
  type.Require("with a confirm button, onWrong or onRestart must set the input state Active", [](const auto& self) {
    return self.fillAllNumbers || ListOpensInput(self.onWrong) || ListOpensInput(self.onRestart);
  });
}

int KX_SequenceWithPassword::EffectOf(Ref<Node> pressed) const {
  for (int i = 0; i < std::min(buttons.button.Count(), onClickButton.Count()); ++i) {
    if (buttons.button[i] == pressed && onClickButton[i]) return i;
  }
  return -1;
}

void KX_SequenceWithPassword::DigitPressed(int digit) {
  WriteDigit(digit);
  if (!fillAllNumbers) return EndPress();
  const int effect = EffectOf(buttons.button[digit]);
  onClickButton[effect]->InvokeEvents();
  BlockInputFor(buttons.buttonBlockDuration[effect]);
  WinCheck();
}

}  // namespace locks
