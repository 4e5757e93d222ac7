/*
 * Carries an object around a pivot at the distance it had when pressed. The press stores the
 * finger's and the object's angles, and each drag turns the object by as much as the finger has
 * turned since. `MayMoveTo` can refuse a step; its exit flags outlast the touch, so a new press
 * does not lift the block.
 */
#include "room/interactables/path/rotatable_on_arc_object.h"

#include "room/interactables/interaction_controller.h"

namespace room {

constexpr float kReentryDegrees = 50;

REGISTER(RotatableOnArcObject) {
  type.Base<InteractableObject>();
  FIELDS(pivotPosition, arcStartAngle, arcAngle, allowFree, rotateImage, angleOffset);
  OPERATIONS(ResetArc);
}

float RotatableOnArcObject::TowardsPivot(Vec3 point) const {
  return std::atan2(pivotPosition.y - point.y, pivotPosition.x - point.x);
}

void RotatableOnArcObject::MouseDown(Vec3 mousePosition) {
  const Vec3 position = node().Position();
  // The depths are made equal first, so that the distance is measured in the plane alone.
  pivotPosition.z = position.z;
  distanceFromPivot = Distance(position, pivotPosition);
  // Stored negated, so that adding it during a drag leaves only the finger's turn since the press.
  startAngle = -TowardsPivot(InteractionController::WorldPoint(mousePosition));
  // Half a turn reverses the direction, giving the angle from the pivot to the object.
  currentAngle = kPi + TowardsPivot(position);
}

void RotatableOnArcObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  const float angle = TowardsPivot(InteractionController::WorldPoint(mousePosition)) + startAngle + currentAngle;
  const Vec2 arm = Vec2(std::cos(angle), std::sin(angle)) * distanceFromPivot;
  if (!MayMoveTo(DeltaAngle(AngleOf(arm), 90))) return;

  const Ref<Node> parent = node().Parent();
  const Vec3 position(Vec2(pivotPosition) + arm, parent ? parent->Position().z : 0);
  node().SetPosition(position);
  if (rotateImage) node().SetAngle(Degrees(TowardsPivot(position) + angleOffset) + 180);
}

bool RotatableOnArcObject::MayMoveTo(float clockAngle) {
  if (!allowFree && (clockAngle > arcAngle || clockAngle < arcStartAngle)) {
    // Only the end that was crossed first is remembered. With a range of 0 to 120, leaving at 121
    // sets `exitOnMax`; a return at 10 is refused, being 110 away from that end, while one at 80
    // is only 40 away and clears it.
    if (!exitOnMax && !exitOnMin) (clockAngle > arcAngle ? exitOnMax : exitOnMin) = true;
    return false;
  }
  if (exitOnMax && std::abs(clockAngle - arcAngle) < kReentryDegrees) {
    Log("Enter on max");
    exitOnMax = false;
  } else if (exitOnMin && std::abs(clockAngle - arcStartAngle) < kReentryDegrees) {
    Log("Enter on min");
    exitOnMin = false;
  }
  return !exitOnMax && !exitOnMin;
}

void RotatableOnArcObject::ResetArc() { pivotPosition = node().Position(); }

}  // namespace room
