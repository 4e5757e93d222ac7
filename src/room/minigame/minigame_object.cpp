/*
 * Runs the hints of a mini-game and tells the gameplay screen when it opens and closes. On enable,
 * a routine waits for `MinigameController` and subscribes to its finish event, which closes the
 * game after a short delay. There are two hints: one points at the first undone slot, the other
 * leads through a sequence of buttons. The second is a loop in which a press comes in by
 * `pressedEvent`, marks its step and restarts the routine that opens the next button. It switches
 * colliders off and records them, and `OnDisable` must give them back.
 */
#include "room/minigame/minigame_object.h"

#include "guidance/hints/hint_hand_controller.h"
#include "room/minigame/mini_game_input_controller.h"
#include "room/minigame/minigame_controller.h"
#include "shell/screens/gameplay_screen.h"

namespace room {
namespace {

using guidance::HintHandController;
using shell::GameplayScreen;

constexpr float kCloseAfterFinishSeconds = 0.5f;
constexpr float kNextButtonSeconds = 0.1f;

void PointAt(Ref<Node> target) {
  if (HintHandController::instance) HintHandController::instance->ShowPointerClickOnPosition(target, true, false);
}

void StopHand() {
  if (HintHandController::instance) HintHandController::instance->StopHint();
}

void AnnounceClosed() {
  if (GameplayScreen::instance) GameplayScreen::instance->MiniGameClose(false);
}

}  // namespace

REGISTER(HintedButtons) {
  FIELDS(hintButton, isClicked);
  type.Shorthand("hintButton");
}

REGISTER(MinigameObject::KeypadSlot) {
  FIELDS(position, done);
  type.Shorthand("position");
}

REGISTER(MinigameObject::KeypadButtons) { FIELDS(hintButtons, disableButtons); }

REGISTER(MinigameObject) {
  type.Base<InteractableObject>();
  FIELDS(keypadHint, isInScene, keypadSlots, registerOnEnable, keypadButtonsHint, keypadButtons);
  OPERATIONS(ShowHint, SetStepDone, RepeatKeypadHint, EnableMiniGame);
}

void MinigameObject::OnEnable() {
  if (!isInScene && isActive) {
    AnnounceOpen();
    if (GameplayScreen::instance) GameplayScreen::instance->MiniGameOpen(keypadButtonsHint);
  }
  // The name lets `OnDisable` cancel the routine while it still waits for the controller;
  // otherwise a disabled game could subscribe afterwards.
  StartRoutine(JoinController(), "JoinController");
  wasClicked = false;
}

Routine MinigameObject::JoinController() {
  while (!MinigameController::instance) co_await NextFrame();
  if (registerOnEnable) MinigameController::instance->SetMinigame(this);
  // The event does not say which game was finished, so `CloseAfterFinish` runs for each subscribed
  // object and relies on its own tests.
  MinigameController::instance->onMinigameFinishAction.Add(this, [this] { StartRoutine(CloseAfterFinish()); });
}

void MinigameObject::OnDisable() {
  if (IsQuitting()) return;
  MiniGameInputController::pressedEvent->Remove(this);
  // Stopped before the buttons are restored, so that no pending step moves the hand afterwards.
  // `isActive` is left alone here, which is why `OnEnable` can announce an unfinished game again.
  lateKeypadButtonHintsFun.Stop();
  RestoreButtons();
  if (!isInScene && isActive) AnnounceClosed();
  StopRoutines("JoinController");
  if (MinigameController::instance) MinigameController::instance->onMinigameFinishAction.Remove(this);
}

void MinigameObject::AnnounceOpen() const {
  if (GameplayScreen::instance) {
    GameplayScreen::instance->MiniGameOpen(keypadHint);
  } else {
    GameplayScreen::isKeypadNext = keypadHint;
    GameplayScreen::skipOnEnable = true;
  }
}

void MinigameObject::EnableMiniGame() { MinigameController::instance->EnableMiniGame(this); }

Routine MinigameObject::CloseAfterFinish() {
  co_await Seconds(kCloseAfterFinishSeconds);
  if (isInScene || !isActive) co_return;
  // Cleared first, so that a later `OnDisable` does not announce the close a second time.
  isActive = false;
  AnnounceClosed();
}

void MinigameObject::ShowHint() {
  if (keypadHint) {
    // With slots done, undone, undone, the hand goes to the second. Once all are done,
    // `hintPlaying` turns false, and `RepeatKeypadHint` does nothing until `ShowHint` finds an
    // undone slot again.
    const KeypadSlot* next = keypadSlots.Find([](const KeypadSlot& slot) { return !slot.done; });
    hintPlaying = next != nullptr;
    if (next) return PointAt(next->position);
    StopHand();
  }
  if (keypadButtonsHint) StartButtonHint();
}

void MinigameObject::SetStepDone(int ID, bool done) {
  // `ID` is a position in `keypadSlots` and must be in range.
  keypadSlots[ID].done = done;
  RepeatKeypadHint();
}

void MinigameObject::RepeatKeypadHint() {
  if (hintPlaying) ShowHint();
}

// Only the button that the hand points at takes touches, until the whole sequence is pressed.
void MinigameObject::StartButtonHint() {
  lateKeypadButtonHintsFun.Stop();
  for (const auto& button : keypadButtons.disableButtons) Silence(button);
  for (HintedButtons& step : keypadButtons.hintButtons) {
    Silence(step.hintButton);
    step.isClicked = false;
  }
  StopHand();
  hintPlaying = false;

  // Removing first keeps a single subscription when the hint is started again.
  MiniGameInputController::pressedEvent->Remove(this);
  MiniGameInputController::pressedEvent->Add(this, &MinigameObject::KeypadWithButtonsHint);
  lateKeypadButtonHintsFun = StartRoutine(LateKeypadButtonHintsFun());
}

Routine MinigameObject::LateKeypadButtonHintsFun() {
  co_await Seconds(kNextButtonSeconds);
  const HintedButtons* next =
      keypadButtons.hintButtons.Find([](const HintedButtons& step) { return step.hintButton && !step.isClicked; });
  if (!next) {
    // Nothing is left to press. `wasClicked` stays true after the last press, so later presses are
    // ignored until the hint or the object starts anew.
    RestoreButtons();
    co_return;
  }
  wasClicked = false;
  next->hintButton->Get<Collider>()->SetEnabled(true);
  PointAt(next->hintButton);
}

void MinigameObject::KeypadWithButtonsHint(Ref<Node> pressed) {
  // One press is taken per step; further ones are dropped until the routine has opened the next
  // button.
  if (std::exchange(wasClicked, true)) return;
  // Steps match by node name, and the first unclicked one wins. In a sequence A, A, B the first
  // press of A marks step one, and the routine then opens A again for step two. A press that
  // matches nothing marks no step, so the same button is pointed at again.
  HintedButtons* taken = keypadButtons.hintButtons.Find([&](const HintedButtons& step) {
    return pressed && step.hintButton && step.hintButton->name == pressed->name && !step.isClicked;
  });
  if (taken) {
    taken->isClicked = true;
    Silence(taken->hintButton);
  }
  lateKeypadButtonHintsFun.Stop();
  lateKeypadButtonHintsFun = StartRoutine(LateKeypadButtonHintsFun());
}

void MinigameObject::Silence(Ref<Node> button) {
  const Ref<Collider> collider = button ? button->Get<Collider>() : nullptr;
  // A collider that is already off is not recorded, so restoring leaves it off unless the hint
  // itself turned it on.
  if (!collider || !collider->IsEnabled()) return;
  collider->SetEnabled(false);
  silencedButtons.push_back(collider);
}

void MinigameObject::RestoreButtons() {
  // The list is emptied as it is read, so a second call restores nothing. A button opened by the
  // hint and silenced again is in it twice, which only enables it twice.
  for (const auto& collider : std::exchange(silencedButtons, {})) {
    if (collider) collider->SetEnabled(true);
  }
}

}  // namespace room
