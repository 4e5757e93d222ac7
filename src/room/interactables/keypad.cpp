/*
 * Pairs the slots among its direct children with the characters of `code`, by position, and
 * reports when all of them match. At the start each slot is told its wanted index; a slot that
 * becomes correct calls `Check`, which moves a running hint on or, with none wrong, locks the
 * slots and raises the events.
 */
#include "room/interactables/keypad.h"

#include "guidance/hints/hint_hand_controller.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/keypad_slot.h"
#include "room/reactions/reaction_controller.h"

namespace room {

REGISTER(Keypad) {
  type.Base<InteractableObject>();
  FIELDS(code);
  OPERATIONS(Check, ShowHint, CompleteKeypad);
  type.Require("code must name, for each slot, a symbol that the slot has", std::mem_fn(&Keypad::IsCodeReachable));
}

void Keypad::Start() {
  slots = FindSlots();
  for (int i = 0; i < slots.Count(); ++i) slots[i]->SetCorrectIndex(GetIntFromString(i));
}

List<Ref<KeypadSlot>> Keypad::FindSlots() const {
  List<Ref<KeypadSlot>> found;
  for (const auto& child : node().Children()) {
    if (const auto slot = child->Get<KeypadSlot>()) found.push_back(slot);
  }
  return found;
}

// Digits and letters share one range of indices: '2', 'C' and 'c' all give 2, the third symbol of
// the slot.
int Keypad::GetIntFromString(int index) const {
  if (index >= std::ssize(code)) return -1;
  const char symbol = code[index];
  if (symbol >= '0' && symbol <= '9') return symbol - '0';
  if (symbol >= 'A' && symbol <= 'Z') return symbol - 'A';
  if (symbol >= 'a' && symbol <= 'z') return symbol - 'a';
  return -1;
}

bool Keypad::IsCodeReachable() const {
  int index = 0;
  // The lambda counts the slots as it goes, so they must be visited in order. With code "12" and
  // three slots, the third gets -1 and the code is refused.
  return FindSlots().All([&](const Ref<KeypadSlot>& slot) {
    const int wanted = GetIntFromString(index++);
    return wanted >= 0 && slot->node().ChildCount() > 0 && wanted < slot->node().Child(0)->ChildCount();
  });
}

int Keypad::getFirstWrong() const {
  return slots.FindIndex([](const Ref<KeypadSlot>& slot) { return !slot->getCorrect(); });
}

void Keypad::Check() {
  // Runs before the test below, so that the last correct slot also ends the hint: with none wrong,
  // `ShowHint` clears the flag and stops the hand.
  if (hintActive) ShowHint();
  if (getFirstWrong() >= 0) return;
  for (const auto& slot : slots) slot->isActive = false;
  CompleteKeypad();
  ReactionController::instance->keypadCurrentEvent.Raise(GetInteractableName(), slots);
}

void Keypad::ShowHint() {
  const int wrong = getFirstWrong();
  // When none is wrong, `wrong` is negative and equals no index, so every slot is switched off.
  for (int i = 0; i < slots.Count(); ++i) slots[i]->isActive = i == wrong;
  hintActive = wrong >= 0;

  const auto hand = guidance::HintHandController::instance;
  if (!hand) return;
  hand->StopAllRoutines();
  if (hintActive) hand->StartRoutine(hand->HandCollectedAnimation(slots[wrong]->node().Child(0)->Position()));
}

void Keypad::CompleteKeypad() { InteractableObjectEvents::instance->completeKeypad.Raise(this); }

}  // namespace room
