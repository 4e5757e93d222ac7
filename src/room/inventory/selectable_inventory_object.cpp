/*
 * Decides what a tap on a slot does. A zoom trigger on the same node comes first, then the
 * selection of an item with nothing missing; for an item that still lacks pieces, its zoom zone is
 * opened.
 */
#include "room/inventory/selectable_inventory_object.h"

#include "room/input/input_manager.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {
namespace {

// Click asks this so that a tap on the slot of the view that is open does nothing, instead of
// opening the same view again.
bool IsAlreadyOpened(std::string_view interactableName) {
  const ZoomZoneController& zones = *ZoomZoneController::instance;
  return zones.isSomethingOpened() && zones.GetOpenedZoomZoneId() == interactableName;
}

}  // namespace

REGISTER(SelectableInventoryObject) {
  type.Base<InventoryObject>();
  OPERATIONS(SetSelectActive, Click);
}

void SelectableInventoryObject::Click() {
  if (!InputManager::instance->isBlockerActive()) return;
  const Ref<InventoryObjectCollection> item = Get<InventoryObjectCollection>();
  if (const auto trigger = Get<ZoomZoneClickObject>()) {
    if (!IsAlreadyOpened(trigger->GetInteractableName())) trigger->InteractableClicked();
  } else if (item->completeIndex <= 0) {
    InteractableObjectEvents::instance->inventorySelect.Raise(item);
  } else if (!IsAlreadyOpened(item->interactableName)) {
    ZoomZoneController::instance->FindZoomZoneAndOpen(item->interactableName, node().Position(), true);
  }
}

}  // namespace room
