/*
 * Gives puzzles their shared gate, win report and orderly closing, and wraps the input, camera and
 * mini-game singletons in short functions. While enabled, a puzzle listens for zoomZoneClosing.
 * ViewClosing then settles the view that holds it: it lets go of the finger, runs the steps out
 * and seals the content against touches. ClosingSeal lifts that when the content is switched off.
 */
#include "minigames/core/puzzle.h"

#include "platform/graphics/camera.h"
#include "room/input/input_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"

namespace minigames {
namespace {

/// Keeps touches from a view's content while that shrinks, and goes when the content is switched off.
class ClosingSeal final : public Component {
  void OnEnable() override { Physics::SetUntouchable(node()); }
  void OnDisable() override {
    Physics::SetUntouchable({});
    // A seal left in place would be enabled again with the content and shut the view as soon as it
    // reopened.
    DestroyNow(this);
  }
};

}  // namespace

REGISTER(Puzzle) {
  type.Base<MiniGameInputController>();
  FIELDS(canPlay);
  type.Operation("CanPlay", [](Puzzle& puzzle, bool state) { puzzle.canPlay = state; });
}

void Puzzle::OnEnable() {
  MiniGameInputController::OnEnable();
  if (ZoomZoneController::instance) ZoomZoneController::instance->zoomZoneClosing.Add(this, &Puzzle::ViewClosing);
}

void Puzzle::OnDisable() {
  MiniGameInputController::OnDisable();
  if (ZoomZoneController::instance) ZoomZoneController::instance->zoomZoneClosing.Remove(this, &Puzzle::ViewClosing);
}

void Puzzle::ViewClosing() {
  const ZoomZoneController& zones = *ZoomZoneController::instance;
  Node& content = zones.GetZoomZone(zones.GetOpenedZoomZoneId())->Content();
  // The signal also reaches enabled puzzles outside the closing view, and their steps must not be
  // cut short.
  if (!node().IsWithin(content)) return;

  // This comes first because a release can start steps, and FinishSteps then runs those out as
  // well.
  InputManager::instance->ForceRelease();
  FinishSteps(content);
  // Several puzzles in one view share a single seal.
  content.GetOrAdd<ClosingSeal>();
}

void Puzzle::ReportWin() {
  if (const auto minigame = Get<MinigameObject>()) MinigameController::instance->SetEndFinish(minigame);
}

bool IsMiniGameActive() { return MinigameController::instance->IsMiniGameActive(); }

void FinishCurrentMiniGame() { MinigameController::instance->Finish(); }

void BlockInput() { InputManager::instance->DisableInputs(); }

void UnblockInput() { InputManager::instance->EnableInputs(); }

void BlockInputFor(float seconds) { InputManager::instance->DisableInputsForDuration(seconds); }

Vec2 WorldPoint(Vec3 screenPosition) { return Camera::Main()->ScreenToWorld(screenPosition); }

Hit HitAt(Vec3 screenPosition) { return InputManager::instance->RaycastCollider2d(screenPosition); }

}  // namespace minigames
