/*
 * Gives a node the dropping half of a drag. Contacts in reach are gathered on entry and tried on
 * release, or, with invokeOnEnter, each is tried as it is entered and none is gathered. Enter and
 * exit events are exchanged with the spot in both modes.
 */
#include "room/interactables/draggable_on_drop_object.h"

#include "room/interactables/interactable_collection.h"

namespace room {

REGISTER(DraggableOnDropObject) {
  type.Base<InteractableObject>();
  FIELDS(disableOnDrop, deselectAllOnDrop, invokeOnEnter, returnToOrigin, useEnterExitEvents, triggerEvents);
  OPERATIONS(CheckTrigger);
}

void DraggableOnDropObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  if (returnToOrigin) startPosition = node().Position();
}

void DraggableOnDropObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  // The list is emptied before the drop is tried, so a listener that hides this node, and so runs
  // OnDisable, cannot change the list being walked.
  if (DropOnFirstAccepting(*this, std::exchange(colliders, {}))) {
    Log("dropped on mouse up");
  } else if (returnToOrigin) {
    node().SetPosition(startPosition);
  }
}

void DraggableOnDropObject::OnEnterTriggerInteractable(InteractableCollection& trigger) {
  if (!IsInReach(trigger)) return;
  if (!invokeOnEnter) {
    colliders.push_back(trigger);
  } else if (DropOnFirstAccepting(*this, {Ref(trigger)})) {
    Log("dropped on enter");
  }
  // Comes after the drop attempt, so with invokeOnEnter the drop event precedes the enter events.
  ExchangeTriggerEvents(*this, trigger, true, [this](std::string_view spot) { CheckTrigger(spot, true); });
}

void DraggableOnDropObject::OnExitTriggerInteractable(InteractableCollection& trigger) {
  if (!IsInReach(trigger)) return;
  colliders.Remove(&trigger);
  ExchangeTriggerEvents(*this, trigger, false, [this](std::string_view spot) { CheckTrigger(spot, false); });
}

void DraggableOnDropObject::CheckTrigger(std::string_view interactableName, bool enter) {
  // The entries stay silent unless useEnterExitEvents is set; the spot's own entries do not depend
  // on this switch.
  if (useEnterExitEvents) RaiseTriggerEvents(triggerEvents, interactableName, enter);
}

}  // namespace room
