/*
 * Registers the anchor under its row in Start, then on each event copies the digits shown by that
 * row's lock onto its own nodes.
 */
#include "locks/keypad/keypad_anchor.h"

#include "locks/keypad/keypad_lock.h"
#include "locks/keypad/keypad_rows.h"
#include "locks/keypad/keypad_wheel.h"
#include "locks/row_names.h"

namespace locks {

REGISTER(KeypadAnchor::slotElements) { FIELDS(slotElement); }

REGISTER(KeypadAnchor) {
  FIELDS(row, isSecond, slots);
  RequireRow(type, KeypadRows());
}

void KeypadAnchor::Start() {
  KeypadInstances& instances = KeypadInstances::Of(row);
  (isSecond ? instances.secondAnchor : instances.anchor) = this;
}

void KeypadAnchor::TestOnSlotClickAction() {
  const Ref<KeypadLock> lock = KeypadInstances::Of(row).lock;
  if (!lock) return;
  // The shorter list sets the bound, so surplus wheels or slots are left alone. A wheel at 3
  // leaves active just the fourth node of its slot.
  for (int wheel = 0; wheel < std::min(lock->numbers.Count(), slots.Count()); ++wheel) {
    const List<Ref<Node>>& digits = slots[wheel].slotElement;
    for (int i = 0; i < digits.Count(); ++i) digits[i]->SetActive(i == lock->numbers[wheel]->currentIndex);
  }
}

}  // namespace locks
