/*
 * Turns slots through three positions and compares the digits they show with a list of codes. A
 * tap advances a slot, which then calls WinCheck on the shared instance, so the puzzle must be
 * awake before a slot is turned. A matched code is marked as finished and plays its animation, and
 * the win follows once all are finished.
 */
#include "minigames/board/kx_slots_maze_mg.h"

#include "room/input/input_manager.h"
#include "room/minigame/minigame_object.h"

namespace minigames {

constexpr int kPositions = 3;
constexpr float kFinishSeconds = 2.2f;

// Searches from the last child down, so the highest active one counts, and a group with none
// active is taken to show position 0.
static int ShownPosition(const Node& group) {
  int position = group.ChildCount() - 1;
  while (position > 0 && !group.Child(position)->IsActiveSelf()) --position;
  return position;
}

REGISTER(Kx_MazeSlot) {
  FIELDS(positionsInsideSlot);
  OPERATIONS(SwitchPositions);
  // CurrentIndex reads the second group, so a slot with a single group could not tell its digit.
  type.Require("a slot needs at least two groups, of three positions each", [](const Kx_MazeSlot& self) {
    return self.positionsInsideSlot.Count() >= 2 &&
           self.positionsInsideSlot.All([](const Ref<Node>& group) { return group->ChildCount() == kPositions; });
  });
}

int Kx_MazeSlot::CurrentIndex() const { return ShownPosition(*positionsInsideSlot[1]); }

void Kx_MazeSlot::SwitchPositions() {
  for (const Ref<Node>& group : positionsInsideSlot) {
    const int shown = ShownPosition(*group);
    group->Child(shown)->SetActive(false);
    // Each group steps on from its own position and wraps, so 2 is followed by 0.
    group->Child((shown + 1) % kPositions)->SetActive(true);
  }
  Kx_SlotsMazeMg::instance->WinCheck();
}

REGISTER(Kx_SlotsMazeMg::Combinations) {
  FIELDS(combination, finish, animationObject, triggerName, moveTokneAnimation);
}

REGISTER(Kx_SlotsMazeMg) {
  type.Base<Puzzle>();
  FIELDS(elements, combinations, clikEvent, finishEvent, skipEvent);
  OPERATIONS(WinCheck);
  type.Require("a combination needs a digit for each slot", [](const Kx_SlotsMazeMg& self) {
    return self.combinations.All(
        [&](const Combinations& entry) { return entry.combination.size() == self.elements.size(); });
  });
}

void Kx_SlotsMazeMg::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || IndexOfHit(elements, hit) < 0) return;
  clikEvent.InvokeEvents();
  hit.node->Get<Kx_MazeSlot>()->SwitchPositions();
}

void Kx_SlotsMazeMg::WinCheck() {
  std::string code;
  // Slots that show 0, 2 and 1 spell 021. The digits follow the order of elements, so reordering
  // that list changes the codes.
  for (const Ref<Node>& slot : elements) code += std::to_string(slot->Get<Kx_MazeSlot>()->CurrentIndex());
  for (Combinations& entry : combinations) {
    // A finished code is passed over, so spelling it again does not replay its animation.
    if (entry.finish || entry.combination != code) continue;
    entry.finish = true;
    entry.animationObject->Get<Animator>()->SetTrigger(entry.triggerName);
    InputManager::instance->DisableInputsForAnimationTime(entry.moveTokneAnimation);
  }
  if (!combinations.All([](const Combinations& entry) { return entry.finish; })) return;
  // Cleared before the wait, so that taps during the 2.2 seconds cannot turn a slot.
  canPlay = false;
  StepAfter(kFinishSeconds, [this] {
    if (!Get<MinigameObject>()) return;
    ReportWin();
    finishEvent.InvokeEvents();
  });
}

void Kx_SlotsMazeMg::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  skipEvent.InvokeEvents();
  ReportWin();
}

}  // namespace minigames
