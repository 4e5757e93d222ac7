/*
 * Lets a tap stand in for a drag: the selected item's room copy is reported as dropped here. The
 * base click is not called, so the spot itself never reports a plain click.
 */
#include "room/interactables/drop_spot_object.h"

#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/rules/single_level_controller.h"

namespace room {

REGISTER(DropSpotObject) {
  type.Base<ClickableObject>();
  FIELDS(useEnterExitEvents, triggerEvents);
  OPERATIONS(CheckTrigger);
}

void DropSpotObject::Start() {
  // Contacts reach the draggables through trigger callbacks, so the colliders are made triggers
  // whatever their saved setting.
  if (const auto box = Get<BoxCollider>()) box->isTrigger = true;
  if (const auto polygon = Get<PolygonCollider>()) polygon->isTrigger = true;
}

void DropSpotObject::InteractableClicked() {
  const AssetBar& bar = *AssetBar::instance;
  const Ref<InteractableCollection> item = bar.SelectedRoomCopy();
  if (!item) return;
  // The rules are asked before the event, as a listener may change the selection. The event is
  // raised even if they refuse.
  if (SingleLevelController::instance->IsDropGood(bar.selected->Get<InteractableObject>(), this)) {
    dropspotAndClickableConflict = true;
  }
  InteractableObjectEvents::instance->interactableDroppedOn.Raise(item->Get<InteractableObject>(), this);
}

void DropSpotObject::CheckTrigger(std::string_view interactableName, bool enter) {
  if (useEnterExitEvents) RaiseTriggerEvents(triggerEvents, interactableName, enter);
}

}  // namespace room
