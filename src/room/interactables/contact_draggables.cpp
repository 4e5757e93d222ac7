/*
 * Draggables that raise events from contact callbacks; DraggableObject does the moving. The base
 * class forwards an entry for anything with an InteractableCollection, but a stay or an exit only
 * if the other thing also has an InteractableObject.
 */
#include "room/interactables/contact_draggables.h"

#include "room/interactables/drop_spot_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"

namespace room {

REGISTER(DroppableOnEnterObject) { type.Base<DraggableObject>(); }

void DroppableOnEnterObject::OnEnterTriggerInteractable(InteractableCollection& trigger) {
  // The event goes out for any drop spot, without asking IsDropGood first.
  if (const auto spot = trigger.Get<DropSpotObject>()) {
    InteractableObjectEvents::instance->interactableDroppedOn.Raise(this, spot);
  }
}

REGISTER(StayingInTimeObject) {
  type.Base<DraggableObject>();
  FIELDS(repeatTime);
}

void StayingInTimeObject::OnEnterTriggerInteractable(InteractableCollection& trigger) {
  const Ref<DropSpotObject> spot = trigger.Get<DropSpotObject>();
  if (!spot) return;
  currentDropSpotTrigger = spot;
  // Entering another spot drops the running timer, so only the latest spot is reported.
  CancelAllCalls();
  if (repeatTime < 0) {
    StayedInObject();
  } else {
    // A repeatTime of 0.5 is used as it is, while 0 is raised to kDeltaTime so that the period is
    // never zero. Negative values took the single call above.
    CallEvery(0, std::max(repeatTime, kDeltaTime), [this] { StayedInObject(); });
  }
}

void StayingInTimeObject::OnExitTriggerInteractable(InteractableCollection& /*trigger*/) {
  CancelAllCalls();
  currentDropSpotTrigger = nullptr;
}

void StayingInTimeObject::MouseUp(Vec3 mousePosition, bool isClick) {
  DraggableObject::MouseUp(mousePosition, isClick);
  // An item let go on its spot may get no exit callback, so the timer has to be ended here or the
  // reports could go on.
  CancelAllCalls();
}

void StayingInTimeObject::StayedInObject() {
  InteractableObjectEvents::instance->interactableStayingInTime.Raise(this, currentDropSpotTrigger);
}

REGISTER(StayingOnMoveObject) {
  type.Base<DraggableObject>();
  FIELDS(minimumTimeBetweenMoves, timeOfLastMove);
}

void StayingOnMoveObject::OnStayTriggerInteractable(InteractableCollection& trigger) {
  // Touching something that is no drop spot keeps the earlier one, so the event carries the last
  // spot met, or null if there was none yet.
  if (const auto spot = trigger.Get<DropSpotObject>()) currentDropSpotTrigger = spot;
  if (minimumTimeBetweenMoves < Time::Real() - timeOfLastMove) {
    InteractableObjectEvents::instance->interactableStayingOnMove.Raise(this, currentDropSpotTrigger);
  }
}

REGISTER(OnEnterExitInteractable::TriggerEvent) { FIELDS(interactableName, onEnterTrigger, onExitTrigger); }

REGISTER(OnEnterExitInteractable) {
  type.Base<DraggableObject>();
  FIELDS(triggerEvents);
}

void OnEnterExitInteractable::OnEnterTriggerInteractable(InteractableCollection& trigger) {
  RaiseFor(trigger, &TriggerEvent::onEnterTrigger);
}

void OnEnterExitInteractable::OnExitTriggerInteractable(InteractableCollection& trigger) {
  RaiseFor(trigger, &TriggerEvent::onExitTrigger);
}

// The member pointer picks the enter or the exit event, so both callbacks share one search.
// Entries with the same name all fire, in list order.
void OnEnterExitInteractable::RaiseFor(const InteractableCollection& trigger, Event<> TriggerEvent::* event) {
  for (const TriggerEvent& entry : triggerEvents) {
    if (entry.interactableName == trigger.interactableName) (entry.*event).Raise();
  }
}

}  // namespace room
