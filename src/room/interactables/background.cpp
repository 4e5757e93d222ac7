/*
 * Routes touches on the room itself: a drag moves the camera and a release stops it, while a press
 * with a draggable item selected in the bar also starts that item's drag.
 */
#include "room/interactables/background.h"

#include "room/camera/camera_move_controller.h"
#include "room/input/input_manager.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/asset_bar.h"
#include "room/inventory/draggable_inventory_object.h"
#include "room/inventory/inventory_object_collection.h"

namespace room {

REGISTER(Background) { type.Base<InteractableObject>(); }

void Background::Start() { CameraMoveController::instance->SetupCameraForBackground(Get<BoxCollider>()); }

void Background::MouseDown(Vec3 /*mousePosition*/) {
  // Without a selection, or with one that has no DraggableInventoryObject, the press raises
  // nothing and the camera movement is left to MouseDrag.
  const Ref<Node> selected = AssetBar::instance->selected;
  if (!selected || !selected->Get<DraggableInventoryObject>()) return;
  InteractableObjectEvents::instance->inventoryDragStarted.Raise(selected->Get<InventoryObjectCollection>());
}

void Background::MouseDrag(Vec3 /*mousePosition*/) { InputManager::instance->MoveWithInput(); }

void Background::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) { CameraMoveController::instance->StopMove(); }

}  // namespace room
