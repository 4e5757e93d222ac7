/*
 * Reads the touches each frame and turns them into one finger's press, drag and release, or into a
 * pinch. `fingerPressed` is set just before the hub's `Pressed` and cleared just before its
 * `Relesed`, so a press is not released twice, whether the finger lifts, vanishes or loses its
 * input to a block. After a pinch no finger is followed until all are up.
 */
#include "room/input/mobile_controller.h"

#include "platform/input/input.h"
#include "room/input/input_manager.h"

namespace room {
namespace {

// The colliders of the interface, on which no pinch starts.
constexpr uint32_t kInterfaceLayerMask = 1u << 9;
constexpr Vec2 kZeroReleasePoint{0, 15};

InputManager& Hub() { return *InputManager::instance; }
Vec3 WorldPointOf(const Touch& touch) { return InputManager::WorldPoint(Vec3(touch.position, 0)); }

}  // namespace

REGISTER(MobileController) { OPERATIONS(ForceRelease, ForceReleaseZero); }

void MobileController::Update() {
  // The touches can run out with no `Ended` followed, as when two fingers that do not pinch lift
  // together.
  if (fingerPressed && Input::Touches().empty()) Release(heldPosition);
  // The back key is ignored while fingers pinch or one is left over from a pinch.
  if (ReadFingers() && Input::KeyDown(Key::Back)) Hub().SystemBackButton();
}

bool MobileController::ReadFingers() {
  const auto touches = Input::Touches();
  if (touches.size() == 2 && Hub().IsZoomEnabled() && !zoomStoped && !Hub().isHoldingSomething()) {
    return Pinch(touches[0], touches[1]);
  }
  if (isZooming) {
    if (!touches.empty()) return false;  // the finger that is left after a pinch does nothing
    isZooming = zoomStoped = false;
    Hub().ZoomEnded();
  }
  if (touches.size() == 1) FollowFinger(touches[0]);
  return true;
}

void MobileController::FollowFinger(const Touch& touch) {
  fingerPosition = touch.position;
  if (touch.phase == TouchPhase::Began) {
    fingerPressed = true;
    panAnchor = Vec3(0);
    Hub().Pressed(Vec3(fingerPosition, 0));
  } else if (!fingerPressed) {
    return;  // released already, when input was blocked during the press: lifting it must not release again
  } else if (touch.phase == TouchPhase::Ended) {
    Release(fingerPosition);
  } else {
    Hub().Holding(Vec3(fingerPosition, 0));
    heldPosition = fingerPosition;
  }
}

bool MobileController::Pinch(const Touch& first, const Touch& second) {
  fingerPosition = first.position;
  if (Physics::PointCast(WorldPointOf(first), kInterfaceLayerMask)) return false;

  const float spread = Distance(first.position, second.position);
  if (!isZooming) {
    isZooming = true;
    Hub().StartZooming((WorldPointOf(first) + WorldPointOf(second)) * 0.5f);
    distance = spread;
  }
  // The first frame of a pinch gives 0; a spread that grows from 200 to 230 pixels then gives 30.
  Hub().ZoomBy(spread - std::exchange(distance, spread));
  // A pan after the pinch must not start from a point before it.
  panAnchor = Vec3(0);
  zoomStoped = first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended;
  return true;
}

void MobileController::PanMove() {
  const Vec3 point = Hub().PanPoint(fingerPosition);
  // Zero stands for no anchor: the first call only sets it, and later ones move the camera by what
  // the finger has covered since.
  if (Vec2(panAnchor) != Vec2(0)) {
    Hub().MoveCameraBy(point - panAnchor);
    panAnchor = point;
  } else if (Input::Touches().size() == 1) {
    panAnchor = point;
  }
}

void MobileController::Release(Vec2 position) {
  // Cleared before the hub hears of it: a handler that blocks input disables this component, whose
  // `ForceRelease` must then find no finger down.
  fingerPressed = false;
  panAnchor = Vec3(0);
  Hub().Relesed(Vec3(position, 0));
}

void MobileController::ForceRelease() {
  if (fingerPressed) Release(fingerPosition);
}

void MobileController::ForceReleaseZero() {
  if (fingerPressed) Release(kZeroReleasePoint);
}

void MobileController::OnDisable() {
  if (!IsQuitting()) ForceRelease();
}

void MobileController::OnBackground(bool /*inBackground*/) { ForceRelease(); }

}  // namespace room
