/*
 * Shared steps of a drop: filter a contact by reach, offer the gathered targets to the rules, and
 * let mover and spot fire their entries for each other. The functions keep no state; callers own
 * the lists of contacts.
 */
#include "room/interactables/drop_contacts.h"

#include "room/interactables/drop_spot_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {

REGISTER(TriggerEvents) {
  FIELDS(interactableName, onEnterReactionID, onExitReactionID, onTriggerEnter, onTriggerExit);
}

void RaiseTriggerEvents(const List<TriggerEvents>& entries, std::string_view interactableName, bool enter) {
  for (const TriggerEvents& entry : entries) {
    if (entry.interactableName == interactableName) (enter ? entry.onTriggerEnter : entry.onTriggerExit).Raise();
  }
}

bool IsInReach(const InteractableCollection& trigger) {
  // With no view open everything is in reach; with one open, only nodes carrying this tag are.
  return !ZoomZoneController::instance->isSomethingOpened() || trigger.node().tag == "colliderTag";
}

bool DropOnFirstAccepting(InteractableObject& dropped, List<Ref<InteractableCollection>> targets) {
  for (const auto& target : targets) {
    // A target may have gone since it was gathered, so null is skipped. If the first of three is
    // refused and the other two would be accepted, only the second gets the drop.
    if (!target || !SingleLevelController::instance->IsDropGood(dropped, target->Get<InteractableObject>())) continue;
    // The spot passed on is null if the accepted target has no DropSpotObject.
    InteractableObjectEvents::instance->interactableDroppedOn.Raise(dropped, target->Get<DropSpotObject>());
    return true;
  }
  return false;
}

void ExchangeTriggerEvents(const InteractableObject& mover, const InteractableCollection& trigger, bool enter,
                           const std::function<void(std::string_view spotName)>& checkMover) {
  const Ref<DropSpotObject> spot = trigger.Get<DropSpotObject>();
  if (!spot) return;
  // The mover needs an InteractableCollection on its node, since its name is read from there
  // without a check.
  spot->CheckTrigger(mover.GetInteractableName(), enter);
  checkMover(trigger.interactableName);
}

}  // namespace room
