/*
 * Registers the marker components; the two that take touches also name `InteractableObject` as
 * their base.
 */
#include "room/interactables/markers.h"

namespace room {

REGISTER(InteractablePivotOffset) { FIELDS(pivotOffset); }

REGISTER(SkipAddingDragMaterial) {}

REGISTER(DontMoveDroppable) {}

REGISTER(TargetSpotObject) { type.Base<InteractableObject>(); }

REGISTER(SwipeObject) { type.Base<InteractableObject>(); }

}  // namespace room
