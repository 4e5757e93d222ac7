/*
 * Carries an item that is used up by its release. Pressing and moving come from DraggableObject;
 * entries and exits keep the list of overlapped things, and MouseUp offers that list to the rules
 * in order of entry.
 */
#include "room/interactables/droppable_object.h"

#include "room/interactables/interactable_collection.h"
#include "room/inventory/asset_bar.h"
#include "room/reactions/reaction_controller.h"

namespace room {

REGISTER(DroppableObject) {
  type.Base<DraggableObject>();
  FIELDS(amount, deselectAllOnDrop, useEnterExitEvents, triggerEvents);
  OPERATIONS(CheckTrigger);
}

void DroppableObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  // Emptying the list first keeps it apart from whatever the drop's listeners do to this node.
  // Only a failed drop deselects here.
  if (!DropOnFirstAccepting(*this, std::exchange(colliders, {}))) AssetBar::instance->Deselect(true, true);
  node().SetActive(false);
}

void DroppableObject::OnEnterTriggerInteractable(InteractableCollection& trigger) {
  if (!IsInReach(trigger)) return;
  colliders.push_back(trigger);
  ExchangeTriggerEvents(*this, trigger, true, [this](std::string_view spot) { CheckTrigger(spot, true); });
}

void DroppableObject::OnExitTriggerInteractable(InteractableCollection& trigger) {
  if (!IsInReach(trigger)) return;
  // Without this, a release could drop the item on something it has already left.
  colliders.Remove(&trigger);
  ExchangeTriggerEvents(*this, trigger, false, [this](std::string_view spot) { CheckTrigger(spot, false); });
}

void DroppableObject::CheckTrigger(std::string_view interactableName, bool enter) {
  if (!useEnterExitEvents) return;
  for (const TriggerEvents& entry : triggerEvents) {
    if (entry.interactableName != interactableName) continue;
    // Unlike the other users of these entries, this one invokes reactions by ID and leaves the
    // entries' own events unraised.
    ReactionController::instance->InvokeReaction(enter ? entry.onEnterReactionID : entry.onExitReactionID,
                                                 CompletionType::Normal);
  }
}

}  // namespace room
