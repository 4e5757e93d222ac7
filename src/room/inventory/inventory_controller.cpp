/*
 * Shows slots and switches vertical scrolling directly on the scroll view. AddToInventory goes
 * through all the children without stopping at the first match, and passes over those that have no
 * slot component.
 */
#include "room/inventory/inventory_controller.h"

#include "room/inventory/inventory_object_collection.h"

namespace room {

REGISTER(InventoryController) {
  FIELDS(inventoryScrollRect);
  OPERATIONS(AddToInventory, StartMovingObject, DropObject);
}

void InventoryController::AddToInventory(std::string_view interactableName) {
  for (const auto& child : inventoryScrollRect->content->node().Children()) {
    const Ref<InventoryObjectCollection> slot = child->Get<InventoryObjectCollection>();
    if (slot && slot->interactableName == interactableName) child->SetActive(true);
  }
}

}  // namespace room
