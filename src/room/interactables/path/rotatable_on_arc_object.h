#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Is carried around a pivot by the finger.
class RotatableOnArcObject final : public InteractableObject {
 public:
  static void Describe(Type<RotatableOnArcObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  /// Puts the pivot where the object is.
  void ResetArc();

 private:
  /// A finger that left the range must come back near the same end, so that the object cannot jump the gap.
  bool MayMoveTo(float clockAngle);
  /// The direction from a world point to the pivot, in radians.
  float TowardsPivot(Vec3 point) const;

  Vec3 pivotPosition{0};                   // in the world
  float arcStartAngle = 0, arcAngle = 45;  // the range, in degrees clockwise from straight up
  bool allowFree = true;                   // ignore the range
  bool rotateImage = true;                 // face away from the pivot
  float angleOffset = 0;                   // radians

  float distanceFromPivot = 0, startAngle = 0, currentAngle = 0;
  bool exitOnMax = false, exitOnMin = false;
};

}  // namespace room
