/*
 * Shows a digit by switching on one child of a container, and reads it back from the children's
 * active flags.
 */
#include "locks/password/numbers.h"

namespace locks {

REGISTER(Numbers) {
  FIELDS(numberContainer, onReset, onCorrect);
  type.Shorthand("numberContainer");
  type.Require("a display needs its numberContainer",
               [](const Numbers& display) { return bool(display.numberContainer); });
}

// kBlank is -1 and equals no child index, so it switches them all off.
void Numbers::Show(int number) const {
  for (int i = 0; i < numberContainer->ChildCount(); ++i) numberContainer->Child(i)->SetActive(i == number);
}

int Numbers::Shown() const {
  return numberContainer->Children().FindIndex([](Ref<Node> digit) { return digit->IsActiveSelf(); });
}

}  // namespace locks
