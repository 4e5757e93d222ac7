/*
 * Watches a finger that went down on a slot and, once it has moved far enough left, hands the item
 * over to the room. Press records the start and allows one pull, Update measures the distance each
 * frame, and the drag event goes out at most once per press.
 */
#include "room/inventory/draggable_inventory_object.h"

#include "platform/input/input.h"
#include "room/camera/camera_move_controller.h"
#include "room/input/input_manager.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/interaction_controller.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {

REGISTER(DraggableInventoryObject) {
  type.Base<InventoryObject>();
  FIELDS(fromAssetBarScale);
}

void DraggableInventoryObject::Press() {
  mouseStartPosition = InteractionController::PointerWorldPoint();
  mayPull = true;
  CameraMoveController::instance->SetZoomEnabled(false);
}

void DraggableInventoryObject::Release() {
  const Ref<ZoomZoneController> zones = ZoomZoneController::instance;
  // Camera zoom, switched off by Press, stays off while a zoom zone is open.
  if (zones && !zones->isSomethingOpened()) CameraMoveController::instance->SetZoomEnabled(true);
}

void DraggableInventoryObject::Update() {
  if (!Input::PointerHeld() || Input::Touches().size() > 1) mayPull = false;
  // Once the hub has let go of the finger, nothing would carry the room copy or put it away.
  if (!mayPull || !InputManager::instance->isPressed) return;

  const Ref<InventoryObjectCollection> item = Get<InventoryObjectCollection>();
  // Positive to the left: from x = 5 to 3.5 the pull is 1.5, past the limit of 1. To the right it
  // is negative and never enough.
  const float pull = mouseStartPosition.x - InteractionController::PointerWorldPoint().x;
  if (pull <= kPullDistance || !item->isComplete()) return;
  mayPull = false;
  InteractableObjectEvents::instance->inventoryDragStarted.Raise(item);
  AssetBar::instance->InventoryObjectPulled();
}

}  // namespace room
