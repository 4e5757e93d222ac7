/*
 * Passes each touch to the wheel it began on and finishes the mini-game when the wheels agree with
 * their answers. A settling wheel raises checkFinishEvent, which leads to CheckFinish and from
 * there to Finish; a skip goes to Finish directly. Once finished, touches no longer reach the
 * wheels.
 */
#include "locks/keypad/keypad_lock.h"

#include "locks/keypad/keypad_rows.h"
#include "locks/keypad/keypad_wheel.h"
#include "locks/row_names.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/reaction_controller.h"

namespace locks {

REGISTER(KeypadLock) {
  type.Base<Puzzle>();
  FIELDS(row, numbers, reactionId);
  OPERATIONS(CheckFinish, InvokeSoundEvent);
  RequireRow(type, KeypadRows());
  type.Require("the wheels must be of the keypad's own row", [](const KeypadLock& lock) {
    return lock.numbers.All([&](Ref<KeypadWheel> wheel) { return wheel->row == lock.row; });
  });
  type.Require("each wheel's ID must be one of the mini-game's keypadSlots",
               std::mem_fn(&KeypadLock::HasHintSlotForEachWheel));
}

bool KeypadLock::HasHintSlotForEachWheel() const {
  const auto minigame = node().GetInParents<MinigameObject>();
  // A wheel reports its progress under its ID, so the ID has to exist there. A lock with no
  // MinigameObject above it passes.
  return !minigame || numbers.All([&](Ref<KeypadWheel> wheel) { return minigame->keypadSlots.HasIndex(wheel->ID); });
}

void KeypadLock::Awake() {
  // Done in Awake because wheels already raise this event from their own Start.
  for (const auto& wheel : numbers) wheel->checkFinishEvent.Add(this, &KeypadLock::CheckFinish);
}

void KeypadLock::Start() { KeypadInstances::Of(row).lock = this; }

void KeypadLock::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (finished) return;
  const Ref<KeypadWheel> wheel = hit ? hit.node->Get<KeypadWheel>() : nullptr;
  // A press beside the wheels, or on a wheel of another row, clears the choice, so the drag that
  // follows moves nothing.
  keypadNumber = wheel && wheel->row == row ? wheel : nullptr;
  if (keypadNumber) keypadNumber->Pressed(position);
}

void KeypadLock::Holding(Vec3 position) {
  if (!finished && keypadNumber) keypadNumber->Holding(position);
}

void KeypadLock::Released(Vec3 /*position*/, bool isClick, const Hit& /*hit*/) {
  if (finished) return;
  if (keypadNumber) keypadNumber->Released(isClick);
  keypadNumber = nullptr;
}

void KeypadLock::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

void KeypadLock::CheckFinish() {
  if (numbers.All([](Ref<KeypadWheel> wheel) { return wheel->ShowsAnswer(); })) Finish();
}

void KeypadLock::Finish() {
  // Makes AnimateClick drop its queued taps, which would otherwise turn a wheel on past its
  // answer. The wheels are not moved, so after a skip they keep the digits they had.
  for (const auto& wheel : numbers) wheel->AllFinished();
  FinishCurrentMiniGame();
  finished = true;
}

void KeypadLock::InvokeSoundEvent() {
  StepAfter(0, [this] {
    for (const std::string& id : reactionId) ReactionController::instance->InvokeReaction(id);
  });
}

}  // namespace locks
