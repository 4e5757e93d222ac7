/*
 * Counts each tap at once and lets the picture follow at its own pace. `currentIndex` decides
 * whether the slot is correct, while `Move` and `Update` bring `animatingIndex` after it, one
 * symbol at a time.
 */
#include "room/interactables/keypad_slot.h"

#include "platform/core/motion.h"
#include "room/interactables/keypad.h"

namespace room {

constexpr float kSlideSpeed = 13;  // world units a second

REGISTER(KeypadSlot) {
  type.Base<ClickableObject>();
  FIELDS(startPos, endPos);
  OPERATIONS(SetCorrectIndex);
  type.Require("a slot needs startPos and endPos", [](const KeypadSlot& slot) { return slot.startPos && slot.endPos; });
}

void KeypadSlot::Start() {
  elements = node().Child(0)->Children();
  for (int i = 0; i < elements.Count(); ++i) elements[i]->SetActive(i == 0);
}

void KeypadSlot::InteractableClicked() {
  ClickableObject::InteractableClicked();
  // Wraps round: with three symbols, a tap at 2 leads to 0. The lower bound of 1 avoids a division
  // by zero in an empty slot.
  currentIndex = (currentIndex + 1) % std::max(elements.Count(), 1);
  if (getCorrect()) node().Parent()->Get<Keypad>()->Check();
  if (!moving) Move();
}

// The symbol that leaves rides on the one that comes, and so is pushed out of the window.
void KeypadSlot::Move() {
  // After two quick taps from 0, `currentIndex` is 2: symbol 1 slides in first, then symbol 2, and
  // then this turns false.
  moving = animatingIndex != currentIndex;
  if (!moving) return;
  const Ref<Node> leaving = elements[animatingIndex];
  animatingIndex = (animatingIndex + 1) % elements.Count();
  const Ref<Node> coming = elements[animatingIndex];
  coming->SetPosition(startPos->Position());
  leaving->SetParent(coming);
  coming->SetActive(true);
}

void KeypadSlot::Update() {
  if (!moving) return;
  Motion::Note();
  Node& coming = *elements[animatingIndex];
  const Vec3 next = MoveTowards(coming.Position(), endPos->Position(), kSlideSpeed * kDeltaTime);
  coming.SetPosition(next);
  if (next != endPos->Position()) return;

  Node& left = *elements[(animatingIndex + elements.Count() - 1) % elements.Count()];
  // The old symbol must leave its carrier before the next slide, or it would be dragged along
  // again.
  left.SetParent(coming.Parent());
  left.SetActive(false);
  Move();
}

}  // namespace room
