/*
 * Moves an object by the finger's travel since the press. MouseDown must come first, as it stores
 * the two positions that MouseDrag and ReturnToStartPosition work from.
 */
#include "room/interactables/draggable_object.h"

#include "room/interactables/collectable_object.h"
#include "room/interactables/draggable_on_drop_object.h"
#include "room/interactables/droppable_object.h"
#include "room/interactables/interaction_controller.h"

namespace room {

REGISTER(DraggableObject) {
  type.Base<InteractableObject>();
  OPERATIONS(ReturnToStartPosition);
}

void DraggableObject::Start() {
  const Ref<CollectableObject> collectable = Get<CollectableObject>();
  // Decided once, at the start: with a CollectableObject beside it, this is active only if that
  // one has already been collected.
  isActive = !collectable || !collectable->isActive;
}

void DraggableObject::MouseDown(Vec3 mousePosition) {
  mouseStartPosition = InteractionController::WorldPoint(mousePosition);
  objectStartPosition = node().Position();
}

void DraggableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // Adding the travel keeps the grip: an object at x = 5 pressed at 4 moves to 7 when the finger
  // reaches 6. MoveTo leaves z alone.
  MoveTo(objectStartPosition + InteractionController::WorldPoint(mousePosition) - mouseStartPosition);
}

void DraggableObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  if (!Get<DroppableObject>() && !Get<DraggableOnDropObject>()) node().SetActive(false);
}

void DraggableObject::ReturnToStartPosition() { node().SetPosition(objectStartPosition); }

}  // namespace room
