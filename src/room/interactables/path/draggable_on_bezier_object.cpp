/*
 * Samples a cubic curve into a chain of points and, while pressed, keeps the node at the place on
 * that chain which best fits the finger. `RefreshBezier` has to fill `linePoints` before a drag;
 * it runs at the start or, in a close-up view, each time the zoom animation has finished. The
 * samples are world positions, so they stay put until the next refresh, even if the base point
 * moves.
 */
#include "room/interactables/path/draggable_on_bezier_object.h"

#include "platform/graphics/line_renderer.h"
#include "platform/input/input.h"
#include "room/input/input_manager.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {
namespace {

constexpr float kLineWidth = 0.1f;

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const float squaredLength = SqrLength(to - from);
  return squaredLength == 0 ? from : Lerp(from, to, glm::dot(point - from, to - from) / squaredLength);
}

}  // namespace

REGISTER(DraggableOnBezierObject) {
  type.Base<InteractableObject>();
  FIELDS(startPoint, startTangent, endTangent, endPoint, precision, drawLine, bezierFollowType, dontMoveOnStart,
         isInZoomZone, startingPointObject);
  OPERATIONS(RefreshBezier, ReturnToStartPosition);
  type.Require("precision must be above 0", [](const DraggableOnBezierObject& slider) { return slider.precision > 0; });
}

void DraggableOnBezierObject::OnEnable() {
  if (isInZoomZone) ZoomZoneController::instance->zoomZoneAnimationFinished.Add(this, [this] { RefreshBezier(); });
}

void DraggableOnBezierObject::OnDisable() {
  // The controller may already be gone when this is disabled, for instance while a scene is torn
  // down.
  if (ZoomZoneController::instance) ZoomZoneController::instance->zoomZoneAnimationFinished.Remove(this);
}

void DraggableOnBezierObject::Start() {
  if (!isInZoomZone) RefreshBezier();
}

void DraggableOnBezierObject::RefreshBezier() {
  // The base point is a sibling, not the node itself. Were the curve measured from the node, each
  // refresh after a drag would shift it by the distance dragged.
  if (!startingPointObject) {
    startingPointObject = CreateNode(node().name + " base point", node().Parent());
    startingPointObject->SetPosition(node().Position());
  }
  linePoints.clear();
  // Both ends are included, so a precision of 100 gives 101 points, with t from 0 to 1.
  for (int i = 0; i <= precision; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(precision);
    // Blending two quadratic curves by t gives the cubic one. With the default points, t = 0.5
    // lies at (-0.25, 0.25) from the base point.
    linePoints.push_back(startingPointObject->Position() +
                         Lerp(QuadraticBezier(startPoint, startTangent, endTangent, t),
                              QuadraticBezier(startTangent, endTangent, endPoint, t), t));
  }
  if (drawLine) {
    LineRenderer& line = *node().GetOrAdd<LineRenderer>();
    line.startWidth = line.endWidth = kLineWidth;
    line.positions = linePoints;
  }
  if (!dontMoveOnStart) MoveTo(linePoints.front());
}

void DraggableOnBezierObject::MouseDown(Vec3 /*mousePosition*/) {
  objectStartPosition = node().Position();
  dragStarted = true;
}

void DraggableOnBezierObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) { dragStarted = false; }

void DraggableOnBezierObject::Update() {
  // Reads the pointer every frame instead of waiting for drag calls, so the node also keeps up
  // when the view moves under a finger that rests.
  if (dragStarted) MoveTo(NearestOnCurve(InputManager::WorldPoint(Vec3(Input::PointerPosition(), 0))));
}

// Each segment offers one point: its nearest, or when pinned to an axis its start.
Vec2 DraggableOnBezierObject::NearestOnCurve(Vec2 point) const {
  const bool pinned = bezierFollowType != BezierFollowType::Unrestricted;
  const int axis = bezierFollowType == BezierFollowType::PinToX ? 0 : 1;
  Vec2 nearest(0);
  float shortest = std::numeric_limits<float>::infinity();
  for (int i = 0; i + 1 < linePoints.Count(); ++i) {
    const Vec2 offered = pinned ? Vec2(linePoints[i]) : NearestOnSegment(linePoints[i], linePoints[i + 1], point);
    // When pinned, only one axis counts: with `PinToX` a finger at (3, 9) picks the sample whose x
    // is nearest to 3, however far off its y is.
    const float distance = pinned ? std::abs(offered[axis] - point[axis]) : Distance(offered, point);
    if (distance < shortest) {
      shortest = distance;
      nearest = offered;
    }
  }
  return nearest;
}

void DraggableOnBezierObject::ReturnToStartPosition() { node().SetPosition(objectStartPosition); }

}  // namespace room
