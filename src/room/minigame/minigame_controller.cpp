/*
 * Keeps the current mini-game and turns its win or skip into an event raised with that game's
 * `InteractableObject`. `SetMinigame` changes the current game and switches the gameplay screen
 * along with it. `Skip` and the plain `Finish` read `currentMinigame`, so it must be set before
 * them, or they log an error and raise nothing. Opening for play is separate: a routine waits for
 * the game's node to become active, then sets the flags.
 */
#include "room/minigame/minigame_controller.h"

#include "room/interactables/interactable_object_events.h"
#include "room/minigame/minigame_object.h"
#include "shell/screens/gameplay_screen.h"

namespace room {

REGISTER(MinigameController) {
  OPERATIONS(SetEndFinish, Skip, SetMinigame, EnableMiniGame);
  type.Operation("Finish", [](MinigameController& controller) { controller.Finish(); });
  type.Operation("Finish", [](MinigameController& controller, Ref<MinigameObject> game) { controller.Finish(game); });
}

void MinigameController::Awake() { instance = this; }

// A game that is not active closes the screen's mini-game mode, just as an empty one does, but it
// still becomes current.
void MinigameController::SetMinigame(Ref<MinigameObject> minigameObject) {
  if (const auto screen = shell::GameplayScreen::instance) {
    if (minigameObject && minigameObject->isActive) {
      screen->MiniGameOpen(minigameObject->keypadHint);
    } else {
      screen->MiniGameClose(false);
    }
  }
  currentMinigame = minigameObject;
}

void MinigameController::SetEndFinish(Ref<MinigameObject> minigameObject) {
  SetMinigame(minigameObject);
  Finish();
}

void MinigameController::Finish() {
  if (!RequireCurrent()) return;
  InteractableObjectEvents::instance->completeMinigame.Raise(currentMinigame->Get<InteractableObject>());
  onMinigameFinishAction.Raise();
}

// Does not raise `onMinigameFinishAction`, the event that starts `CloseAfterFinish` in the
// mini-game objects.
void MinigameController::Finish(Ref<MinigameObject> minigameObject) {
  currentMinigame = minigameObject;
  InteractableObjectEvents::instance->completeMinigame.Raise(minigameObject->Get<InteractableObject>());
}

void MinigameController::Skip() {
  if (!RequireCurrent()) return;
  InteractableObjectEvents::instance->skipMinigame.Raise(currentMinigame->Get<InteractableObject>());
}

bool MinigameController::RequireCurrent() const {
  if (!currentMinigame) LogError("You must have an active mini game");
  return bool(currentMinigame);
}

bool MinigameController::IsMiniGameOpened() const { return bool(currentMinigame); }

bool MinigameController::IsMiniGameActive() const { return currentMinigame && currentMinigame->isActive; }

bool MinigameController::IsInScene() const { return currentMinigame && currentMinigame->isInScene; }

void MinigameController::EnableMiniGame(Ref<MinigameObject> minigameObject) {
  StartRoutine(EnableMiniGameCo(minigameObject));
}

Routine MinigameController::EnableMiniGameCo(Ref<MinigameObject> minigameObject) {
  while (minigameObject && !minigameObject->node().IsActive()) co_await NextFrame();
  // The reference is tested again after the wait, because the object can be destroyed between two
  // frames.
  if (!minigameObject) co_return;  // its level is gone
  minigameObject->isActive = true;
  minigameObject->isSkipped = false;
  if (!minigameObject->isInScene) minigameObject->AnnounceOpen();
}

}  // namespace room
