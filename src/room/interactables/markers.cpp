#include "room/interactables/markers.h"

#include "platform/physics/collider.h"

namespace room {

REGISTER(InteractablePivotOffset) {
  FIELDS(pivotOffset);
  type.AfterLoad([](InteractablePivotOffset& marker) {
    const Ref<Collider> collider = marker.Get<Collider>();
    if (collider && marker.pivotOffset == Vec2(0))
      marker.pivotOffset = collider->center * Vec2(marker.node().LocalScale());
  });
}

REGISTER(SkipAddingDragMaterial) {}

REGISTER(DontMoveDroppable) {}

REGISTER(TargetSpotObject) { type.Base<InteractableObject>(); }

REGISTER(SwipeObject) { type.Base<InteractableObject>(); }

}  // namespace room
