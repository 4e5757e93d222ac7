/*
 * Pans, zooms and glides one orthographic camera over a background. Finger pans and pinches go
 * through SetCameraPosition and SetCameraOrtographicSize, which clamp to limits worked out from
 * the background's collider and the view size. Both gestures remember their last three steps, and
 * their sum feeds a named glide routine that the next gesture stops. Moves that the game makes run
 * as a separate routine that writes to the camera directly. Start must come first: the size it
 * records is the farthest zoom and the scale of pans.
 */
#include "room/camera/camera_move_controller.h"

#include "platform/animation/easing.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "room/minigame/minigame_controller.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {
namespace {

constexpr Vec3 kHome{0, 0, -10};
constexpr float kCloseUpZ = -5;

constexpr float kScrollShare = 0.1f;  // of the remaining way, each frame
constexpr float kScrollArrival = 0.05f;
constexpr float kSlowestZoom = 0.1f;
constexpr float kFarthestDirectZoom = 8.5f;  // beyond it the camera pulls back before it closes in

constexpr float kEdgeLow = 0.1f, kEdgeHigh = 0.9f;  // of the screen
constexpr float kCreepRate = 0.1f;
constexpr float kCreepBuildUpSeconds = 3;

constexpr float kFillerHeightScale = 4;

}  // namespace

REGISTER(CameraMoveController) {
  FIELDS(mainCam, backgroundZ, leftFillScreen, rightFillScreen, velocityScrolling, minOrtographicSize, zoomSpeed);
  FIELDS(zoomPen, velocityZoom, cameraToHintPointSpeed);
  OPERATIONS(SetCameraPosition, SetCameraOrtographicSize, MoveCameraToPosition, ResetCameraPositionAndZoomToMiddle);
  OPERATIONS(ZoomOutLearp, ResetCameraPostionAndZoomWithEvent, ReturnToDefault, SetZoomEnabled, SetScrollVelocity);
  // GlideTo divides by this duration, and at 0 its first step would be 0 / 0.
  type.Require("cameraToHintPointSpeed must be above 0",
               [](const CameraMoveController& mover) { return mover.cameraToHintPointSpeed > 0; });
}

void CameraMoveController::Start() {
  startOrtographicSize = mainCam->orthographicSize;
  zoomEnabled = true;
}

Vec3 CameraMoveController::Position() const { return mainCam->node().Position(); }

Vec3 CameraMoveController::GetMainCamPos() const { return {Vec2(mainCam->node().LocalPosition()), kCloseUpZ}; }

Vec3 CameraMoveController::GetCenterOfTheScreenWorldPoint() const {
  return mainCam->ViewportToWorld({0.5f, 0.5f, backgroundZ - Position().z});
}

// Limits.

Vec2 CameraMoveController::Slack(float size) const {
  if (!backgroundCollider) return Vec2(0);
  // The orthographic size is half the view's height. A 20 by 12 background seen at size 5 and
  // aspect 1.6 leaves 10 - 8 = 2 sideways and 6 - 5 = 1 vertically.
  const Vec2 background = backgroundCollider->size * Vec2(backgroundCollider->node().WorldScale());
  return background * 0.5f - size * Vec2(Screen::Aspect(), 1);
}

Vec2 CameraMoveController::ClampAtSize(Vec2 position, float size) const {
  // A view larger than the background has negative slack. Raising it to 0 centres the view and
  // keeps the clamp's lower bound from exceeding its upper one.
  const Vec2 limit = glm::max(Slack(size), Vec2(0));
  return glm::clamp(position, -limit, limit);
}

Vec3 CameraMoveController::ClampBaseOnViewport(Vec3 position) const {
  if (!mainCam) LogError("ClampBaseOnViewport_mainCam");
  if (!backgroundCollider) LogError("ClampBaseOnViewport_backgroundCollider");
  if (!mainCam || !backgroundCollider) return {0, 0, position.z};
  return {ClampAtSize(position, mainCam->orthographicSize), position.z};
}

void CameraMoveController::SetCameraPosition(Vec3 position) {
  mainCam->node().SetPosition(ClampBaseOnViewport(position));
}

void CameraMoveController::SetupCameraForBackground(Ref<BoxCollider> background) {
  backgroundCollider = background;
  if (!leftFillScreen || !rightFillScreen) return;
  const float maxX = getMaxXAtZero(mainCam->orthographicSize);
  const float edge = mainCam->ViewportToWorld(Vec3(1)).x;
  const Vec3 right = rightFillScreen->Position();
  for (const auto& [filler, x] : {std::pair(leftFillScreen, -edge), std::pair(rightFillScreen, edge)}) {
    filler->SetActive(maxX < 0);
    filler->SetPosition({x, right.y, right.z});
    filler->SetLocalScale({maxX * 0.5f, kFillerHeightScale, 1});
  }
}

// Panning.

void CameraMoveController::StopGlides() {
  StopRoutines("Scrolling");
  StopRoutines("ZoomVelocity");
}

void CameraMoveController::MoveBy(Vec3 delta) {
  if (!*moveEnabled) return;
  if (!std::exchange(startMove, true)) {
    StopGlides();
    deltaCamPosition = {};
  }
  // The minus drags the scene along with the finger, and the ratio slows the pan in a closer view:
  // with a full size of 6 and a current 3, a delta of 2 moves the camera by -1.
  const Vec3 step(Vec2(delta) * (-mainCam->orthographicSize / startOrtographicSize), 0);
  deltaCamPosition.Push(step);
  SetCameraPosition(Position() + step);
}

void CameraMoveController::StopMove() {
  startMove = false;
  if (velocityScrolling <= 0 || !*moveEnabled) return;
  StartRoutine(Scrolling(Position() + velocityScrolling * deltaCamPosition.Sum()), "Scrolling");
}

Routine CameraMoveController::Scrolling(Vec3 target) {
  const Vec3 end = ClampBaseOnViewport(target);
  // Steps aim at the unclamped target but arrival is measured to the clamped one, so a glide past
  // the border still ends. Within the limits, 1 unit takes 29 frames.
  while (Distance(Position(), end) > kScrollArrival) {
    SetCameraPosition(Lerp(Position(), target, kScrollShare));
    co_await NextFrame();
  }
  co_await NextFrame();
}

void CameraMoveController::ZoomZoneOpened() {
  StopRoutines("Scrolling");
  deltaCamPosition = {};
}

void CameraMoveController::CheckCameraMoveWithAssetDrag() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  if (!zones || zones->isSomethingOpened()) return;
  const Vec2 pointer = mainCam->ScreenToViewport(Vec3(Input::PointerPosition(), 0));
  if (Rect{Vec2(kEdgeLow), Vec2(kEdgeHigh)}.Contains(pointer)) {
    timeHoldingInDragZone = 0;
    return;
  }
  if (timeHoldingInDragZone < kCreepBuildUpSeconds) timeHoldingInDragZone += kDeltaTime;
  // At the right edge the x speed builds up to about 0.1 * 3 * 0.5 = 0.15 units a call. Both axes
  // count, even when only one is outside the middle zone.
  SetCameraPosition(Position() + kCreepRate * timeHoldingInDragZone * Vec3(pointer - 0.5f, 0));
}

// Pinching.

void CameraMoveController::SetZoomEnabled(bool on) {
  if (!MinigameController::instance->currentMinigame) zoomEnabled = on;
}

void CameraMoveController::SetZoomDirection(Vec3 point) {
  // ChangeOrtographicSizeBy does nothing while a pan is on, so the pan has to end here.
  startMove = false;
  zoomInPosition = point;
  StopGlides();
}

void CameraMoveController::SetCameraOrtographicSize(float size) {
  mainCam->orthographicSize = Clamp(size, minOrtographicSize, startOrtographicSize);
  // A larger view has less room to move, so the position is clamped again for the new size.
  SetCameraPosition(Position());
}

bool CameraMoveController::CanZoomBothWays() const {
  return mainCam->orthographicSize > minOrtographicSize && mainCam->orthographicSize < startOrtographicSize;
}

void CameraMoveController::ChangeOrtographicSizeBy(float change) {
  if (!*zoomEnabled || startMove) return;
  const float before = mainCam->orthographicSize;
  const float step = zoomSpeed * change;
  SetCameraOrtographicSize(before - step);
  if (CanZoomBothWays()) {
    // This keeps the pinched point still on screen: from size 5 to 4.5 the view shrinks by a
    // tenth, and the camera covers a tenth of the way to the point. Zooming out makes the share
    // negative, hence the unclamped form.
    SetCameraPosition(LerpUnclamped(Position(), Vec3(Vec2(zoomInPosition), Position().z), step / before));
  }
  deltaZoom.Push(step);
}

void CameraMoveController::StopZoom() { StartRoutine(ZoomVelocity(velocityZoom * deltaZoom.Sum()), "ZoomVelocity"); }

Routine CameraMoveController::ZoomVelocity(float speed) {
  co_await NextFrame();
  // Reaching either zoom limit ends the glide. Otherwise a speed of 10 with a zoomPen of 0.93
  // lasts 64 frames.
  for (; std::abs(speed) > kSlowestZoom && CanZoomBothWays(); speed *= zoomPen) {
    ChangeOrtographicSizeBy(speed);
    co_await NextFrame();
  }
}

// Moves that the game makes.

void CameraMoveController::MoveCameraToPosition(Vec3 position, bool zoomIn) {
  StopGlides();
  // Two such moves would fight over the camera. The stopped one never clears movingCamera, but its
  // successor does on finishing.
  moveCamToHintPointTempCor.Stop();
  moveCamToHintPointTempCor = StartRoutine(MoveCameraToPosCor(position, zoomIn));
}

void CameraMoveController::ResetCameraPositionAndZoomToMiddle() { MoveCameraToPosition(kHome, false); }

void CameraMoveController::ZoomOutLearp() { MoveCameraToPosition({Position().x, 0, kHome.z}, false); }

void CameraMoveController::ReturnToDefault() {
  StopGlides();
  mainCam->node().SetLocalPosition(kHome);
  // Before Start has run the recorded size is 0, which would leave a view without height.
  if (startOrtographicSize != 0) mainCam->orthographicSize = startOrtographicSize;
}

Routine CameraMoveController::MoveCameraToPosCor(Vec3 position, bool zoomIn) {
  movingCamera = true;
  const Vec3 closest(ClampAtSize(position, minOrtographicSize), kHome.z);
  // From (-5, 0) to (4, 3) is about 9.5, so the camera first pulls back. From (0, 0) it is 5, and
  // the camera closes in directly.
  if (!zoomIn || Distance(Position(), closest) > kFarthestDirectZoom) {
    co_await GlideTo({ClampToFullView(position.x), 0, kHome.z}, startOrtographicSize);
  }
  // Asked only after the first glide, because a zoom zone may have opened meanwhile.
  if (zoomIn && !ZoomZoneController::instance->isSomethingOpened()) co_await GlideTo(closest, minOrtographicSize);
  movingCamera = false;
}

// Nothing is clamped on the way, so callers must pass a position that already fits the size.
Routine CameraMoveController::GlideTo(Vec3 position, float size) {
  const Vec3 fromPosition = Position();
  const float fromSize = mainCam->orthographicSize;
  if (fromPosition == position && fromSize == size) {
    // Already there: it takes as long, but a wait moves nothing on screen, so it lets a still room draw less often.
    int ticks = 0;
    for (float elapsed = 0; elapsed <= cameraToHintPointSpeed; elapsed += kDeltaTime) ++ticks;
    co_await Seconds(static_cast<float>(ticks) / kTicksPerSecond);
    co_return;
  }
  for (float elapsed = 0; elapsed <= cameraToHintPointSpeed; elapsed += kDeltaTime) {
    const float share = Eased(Ease::EaseOutCubic, elapsed / cameraToHintPointSpeed);
    mainCam->orthographicSize = Lerp(fromSize, size, share);
    mainCam->node().SetPosition(Lerp(fromPosition, position, share));
    co_await NextFrame();
  }
}

}  // namespace room
