/*
 * Routes a touch from press to release. `MobileController` calls `Pressed`, `Holding` and
 * `Relesed`; a press picks the collection under it, which gets the drags and the release and is
 * then cleared. Mini-game controllers hear of each step first. Opening or blocking input switches
 * the controller's node on or off, and switching it off releases a held finger, so `SetInputOpen`
 * can reach `Relesed` before it ends. Clicks and shakes are judged here, while zooming and panning
 * are passed on to `CameraMoveController`.
 */
#include "room/input/input_manager.h"

#include "guidance/hints/hint_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "room/camera/camera_move_controller.h"
#include "room/input/mobile_controller.h"
#include "room/interactables/draggable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interaction_controller.h"
#include "room/minigame/mini_game_input_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/dialogs/ui_manager.h"

namespace room {
namespace {

// A shake is this many changes of direction within this time, after at least one more before them.
constexpr int kShakeReversals = 5;
constexpr float kShakeSeconds = 0.7f;
constexpr Vec3 kFarOffScreen{5000, 5000, 0};

}  // namespace

using guidance::HintManager;

REGISTER(InputManager) {
  FIELDS(staticCamera, UI_blocker, levelZ, clickAllowedTime, clickDelta);
  OPERATIONS(EnableInputs, DisableInputs, DisableInputsForDuration, MiniGameSkipped, ForceRelease, ForceReleaseZero,
             SetActiveInteractableCollection, DisableInputsForAnimationTime);
  // A default argument is no part of a function's type, so this form gives content a call with the
  // clip alone, at speed 1.
  type.Operation("DisableInputsForAnimationTime",
                 [](InputManager& hub, Shared<AnimationClip> clip) { hub.DisableInputsForAnimationTime(clip); });
}

void InputManager::Awake() { instance = this; }

// Made this late, the controller is updated after every dialog of the scene, which the back key relies on.
void InputManager::Start() {
  mainCam = Camera::Main();
  controller = CreateNode("MobileController", node())->Add<MobileController>();
  // Input may have been blocked before there was a controller to switch off.
  controller->node().SetActive(inputOpen);
}

// By index, since a controller may add or remove others, or itself, while it handles the call.
template <class F>
void InputManager::ForEachMiniGame(F call) {
  for (int i = 0; i < miniGameInputControllers.Count(); ++i) {
    MiniGameInputController* game = miniGameInputControllers[i].Get();
    if (game && !Physics::IsUntouchable(game->node())) Guarded(game, [&] { call(*game); });
  }
}

template <class F>
void InputManager::ForEachActiveInteractable(F call) {
  if (!activeInteractableCollection) return;
  // Runs over a copy, since a handler may change the collection's list or hand the touch to
  // another collection.
  for (const auto& interactable : List(activeInteractableCollection->interactables)) {
    if (interactable && interactable->isActive) Guarded(interactable.Get(), [&] { call(*interactable); });
  }
}

void InputManager::Pressed(Vec3 position) {
  isPressed = true;
  if (HintManager::instance) HintManager::instance->StopAndHoldHint(HintManager::HintBlockReason::MouseDown);

  const Hit hit = RaycastCollider2d(position);
  pressedPositionWorld = WorldPoint(position);
  pressedPositionScreen = position;
  pressedTime = Time::Real();
  pressHitSomething = bool(hit);

  ForEachMiniGame([&](MiniGameInputController& game) { game.Pressed(position, hit); });
  // Cast anew after the mini-games, whose handlers may have changed what lies there. The result
  // replaces a collection that they set during the press.
  activeInteractableCollection = RaycastInteractable(position);
  ForEachActiveInteractable([&](InteractableObject& interactable) { interactable.MouseDown(position); });
}

void InputManager::Holding(Vec3 position) {
  if (blockHolding) return;
  ForEachMiniGame([&](MiniGameInputController& game) { game.Holding(position); });
  if (!activeInteractableCollection) return;
  ForEachActiveInteractable([&](InteractableObject& interactable) { interactable.MouseDrag(position); });
  DetectShake();
}

void InputManager::Relesed(Vec3 position) {
  isPressed = false;
  if (HintManager::instance) HintManager::instance->RemoveBlockReason(HintManager::HintBlockReason::MouseDown);

  const Hit hit = RaycastCollider2d(position);
  // Decided once, before a handler can move the camera or a collider.
  const bool isClick = IsClick(position, hit);
  ForEachMiniGame([&](MiniGameInputController& game) { game.Released(position, isClick, hit); });
  ForEachActiveInteractable([&](InteractableObject& interactable) { interactable.MouseUp(position, isClick); });
  activeInteractableCollection = nullptr;
}

// A finger that stays put taps, even when the camera glides under it, as it does to show a hint: the press point is
// also measured through the camera as it is at the release.
bool InputManager::IsClick(Vec3 position, const Hit& releaseHit) const {
  const Vec3 releasedAt = WorldPoint(position);
  // These distances are squared: with 0.2 a finger may stray by about 0.45 world units.
  const bool still = SqrLength(releasedAt - pressedPositionWorld) < clickDelta ||
                     SqrLength(releasedAt - WorldPoint(pressedPositionScreen)) < clickDelta;
  // Press and release must both hit something or both hit nothing; it need not be the same
  // collider.
  return pressHitSomething == bool(releaseHit) && Time::Real() - pressedTime < clickAllowedTime && still;
}

void InputManager::DetectShake() {
  const float now = Input::PointerAxis().x;
  const float before = std::exchange(oldMouseAxis, now);
  // Only neighbouring frames are compared: 3 and then -2 is a change, but 3, 0, -2 is none.
  if (now != 0 && before != 0 && Sign(now) != Sign(before)) OneShake();
}

void InputManager::OneShake() {
  shakeTimes.push_back(Time::Real());
  if (shakeTimes.Count() <= kShakeReversals) return;
  // With changes at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, the sixth drops the first, the other five
  // span 0.4 s, and the shake is reported. Those five stay, so one more quick change reports it
  // again.
  shakeTimes.RemoveAt(0);
  if (shakeTimes.back() - shakeTimes.front() < kShakeSeconds) InteractionController::instance->CameraShaked();
}

// Does nothing during a press. The key goes to the listeners when no close-up is open or a dialog
// covers the game; otherwise it closes the last close-up, provided that input is open.
void InputManager::SystemBackButton() {
  if (isPressed) return;
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  if (!zones->isSomethingOpened() || !shell::UIManager::instance->IsGameplayOnlyActive()) {
    systemBackButton.Raise();
  } else if (inputOpen) {
    zones->CloseLastZoomZone(true);
  }
}

void InputManager::EnableInputs() {
  LogError("<color=orange>ENABLE inputs</color>");
  SetInputOpen(true);
}

void InputManager::DisableInputs() {
  LogError("<color=orange>DISABLE inputs</color>");
  SetInputOpen(false);
}

void InputManager::DisableInputsForDuration(float secounds) {
  Log("Inputs are off for {} s", secounds);
  DisableInputs();
  // An unblock left from an earlier call would cut this one short: after a block of 3 s, one of 5
  // s made 1 s later would end at 3 s instead of 6 s.
  CancelAllCalls();
  CallAfter(secounds, [this] { EnableInputs(); });
}

void InputManager::DisableInputsForAnimationTime(Shared<AnimationClip> clip, float speed) {
  DisableInputsForDuration(clip->Length() / speed);
}

void InputManager::SetInputOpen(bool open) {
  // Set first, since switching the controller off may release a finger, whose handlers may call
  // back into here; the value of that inner call then stands.
  inputOpen = open;
  if (controller) controller->node().SetActive(open);
  // The release that a block forces may have opened input again.
  if (UI_blocker) UI_blocker->SetActive(!inputOpen);
}

void InputManager::MiniGameSkipped(std::string miniGameId) {
  ForEachMiniGame([&](MiniGameInputController& game) { game.MiniGameSkipped(miniGameId); });
}

void InputManager::ForceRelease() {
  if (controller) controller->ForceRelease();
}

void InputManager::ForceReleaseZero() { StartRoutine(ForceReleaseZeroCor()); }

Routine InputManager::ForceReleaseZeroCor() {
  // The order matters: this drag carries the thing away, the flag then keeps the real finger from
  // dragging it back during the wait, and the release comes last.
  Holding(kFarOffScreen);
  blockHolding = true;
  co_await FixedStep();  // so that the dragged thing leaves its contacts
  Relesed(kFarOffScreen);
  blockHolding = false;
}

void InputManager::MoveWithInput() { controller->PanMove(); }

void InputManager::SetActiveInteractableCollection(Ref<InteractableCollection> collection) {
  activeInteractableCollection = collection;
}

bool InputManager::isHoldingSomething() const {
  return activeInteractableCollection && activeInteractableCollection->interactables.Any([](const auto& held) {
    const InteractableObject* object = held.Get();
    return object && object->isActive && typeid(*object) == typeid(DraggableObject);
  });
}

Vec3 InputManager::WorldPoint(Vec3 position) { return mainCam->ScreenToWorld(position); }

Hit InputManager::RaycastCollider2d(Vec3 position) const { return Physics::PointCast(WorldPoint(position)); }

Ref<InteractableCollection> InputManager::RaycastInteractable(Vec3 position) const {
  const Hit hit = RaycastCollider2d(position);
  // Null also when the collider's node has no collection; the press then concerns the mini-games
  // alone.
  return hit ? hit.node->Get<InteractableCollection>() : nullptr;
}

// Goes through the static camera, as a point seen through the moving one would shift with each
// pan. The depth runs from the main camera to the level: `levelZ` 0 and a camera at z -10 give 10.
Vec3 InputManager::PanPoint(Vec2 position) const {
  return staticCamera->ScreenToWorld(Vec3(position, levelZ - mainCam->node().Position().z));
}

void InputManager::StartZooming(Vec3 direction) {
  isZooming = true;
  CameraMoveController::instance->SetZoomDirection(direction);
}

void InputManager::ZoomBy(float value) { CameraMoveController::instance->ChangeOrtographicSizeBy(value); }

void InputManager::ZoomEnded() {
  isZooming = false;
  CameraMoveController::instance->StopZoom();
}

bool InputManager::IsZoomEnabled() const { return *CameraMoveController::zoomEnabled; }

void InputManager::MoveCameraBy(Vec3 value) { CameraMoveController::instance->MoveBy(value); }

}  // namespace room
