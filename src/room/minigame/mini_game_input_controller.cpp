/*
 * Keeps this controller in InputManager's list while it is enabled, and passes the node of a press
 * on through pressedEvent. If InputManager has no instance yet, registration is tried once more
 * after a second.
 */
#include "room/minigame/mini_game_input_controller.h"

#include "room/input/input_manager.h"

namespace room {

constexpr float kHubWaitSeconds = 1;

REGISTER(MiniGameInputController) { OPERATIONS(MiniGameSkipped); }

void MiniGameInputController::OnEnable() {
  if (InputManager::instance) {
    InputManager::instance->miniGameInputControllers.push_back(this);
  } else {
    StartRoutine(RegisterLate(), "RegisterLate");
  }
}

Routine MiniGameInputController::RegisterLate() {
  co_await Seconds(kHubWaitSeconds);
  if (InputManager::instance) InputManager::instance->miniGameInputControllers.push_back(this);
}

void MiniGameInputController::OnDisable() {
  // Otherwise a controller disabled during the wait would still be added afterwards.
  StopRoutines("RegisterLate");
  if (InputManager::instance) InputManager::instance->miniGameInputControllers.Remove(this);
}

void MiniGameInputController::Pressed(Vec3 /*position*/, const Hit& hitObject) { pressedEvent->Raise(hitObject.node); }

}  // namespace room
