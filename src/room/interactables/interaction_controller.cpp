/*
 * Looks after the collections beneath its node and turns an item pulled out of the bar into a room
 * object under the finger. For such a drag it finds the room copy by the item's rule name, gives
 * it the size and look for the hand, lets only dragging act on it, and then passes the touch to
 * the input manager. It also relays a camera shake to the registered collections and converts
 * screen points through the interaction camera.
 */
#include "room/interactables/interaction_controller.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/input.h"
#include "room/input/input_manager.h"
#include "room/interactables/collectable_object.h"
#include "room/interactables/draggable_object.h"
#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/markers.h"
#include "room/interactables/tap_objects.h"
#include "room/inventory/draggable_inventory_object.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/zoom/zoom_zone_controller.h"

namespace room {
namespace {

/// Swaps a room copy's look in the room, its first child, for its look in the hand.
void ShowDragLook(const Node& copy) {
  if (copy.ChildCount() > 0) copy.Child(0)->SetActive(false);
  if (copy.ChildCount() < 2) return;
  copy.Child(1)->SetActive(true);
  // Hidden sprites get the material too, so one that is switched on later already has it.
  for (const auto& sprite : copy.Child(1)->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    if (!sprite->Get<SkipAddingDragMaterial>()) sprite->material = ZoomZoneController::instance->defaultMaterial;
  }
}

/// From now on the copy answers drags, and can be neither collected nor clicked again.
void MakeDraggable(const InteractableCollection& copy) {
  if (const auto collectable = copy.Get<CollectableObject>()) collectable->isActive = false;
  if (const auto clickable = copy.Get<ClickEventObject>()) clickable->isActive = false;
  // This loop only switches draggables on; the other interactables in the list keep their state.
  for (const auto& interactable : copy.interactables) {
    if (interactable.As<DraggableObject>()) interactable->isActive = true;
  }
}

}  // namespace

REGISTER(InteractionController) {
  FIELDS(interactionCamera, staticCamera);
  OPERATIONS(SetupInteractableCollections, CameraShaked);
}

void InteractionController::Awake() { instance = this; }

void InteractionController::Start() { SetupInteractableCollections(); }

void InteractionController::Setup() { shakeObjects.clear(); }

void InteractionController::SetupInteractableCollections() {
  // Inactive collections are included because a room copy can stay hidden until its item is
  // dragged.
  for (const auto& collection : node().GetAllInChildren<InteractableCollection>(Search::IncludeInactive)) {
    collection->GetInteractables();
  }
}

Ref<InteractableCollection> InteractionController::FindCollection(std::string_view interactableName) const {
  // Rule names are not checked for duplicates: the first match in search order wins, and no match
  // gives an empty reference.
  for (const auto& collection : node().GetAllInChildren<InteractableCollection>(Search::IncludeInactive)) {
    if (collection->interactableName == interactableName) return collection;
  }
  return {};
}

void InteractionController::RegisterForShake(Ref<InteractableCollection> collection) {
  Log("RegisterForShake: {}", collection->node().name);
  shakeObjects.push_back(collection);
}

void InteractionController::CameraShaked() {
  Log("CameraShaked");
  // Walks over a copy of the list, so a listener that registers or clears shake objects cannot
  // upset the loop. Collections that have since gone are skipped.
  for (const auto& collection : List(shakeObjects)) {
    if (collection) InteractableObjectEvents::instance->objectShaken.Raise(collection->Get<ShakeObject>());
  }
}

void InteractionController::StartDraggingFromInventory(Ref<InventoryObjectCollection> item) {
  const Ref<InteractableCollection> collection = FindCollection(item->interactableName);
  // Checked before anything is changed, since every step below needs the copy.
  if (!collection) Fault(fmt::format("the item \"{}\" has no copy in the room", item->interactableName));
  Node& copy = collection->node();

  const Ref<DraggableInventoryObject> pulled = item->Get<DraggableInventoryObject>();
  copy.SetLocalScale(Vec3(pulled ? pulled->fromAssetBarScale : 1));
  ShowDragLook(copy);
  MakeDraggable(*collection);
  // Placed before it is activated, so that a hidden copy first shows under the finger. Only x and
  // y change; its own depth stays.
  copy.SetPosition(Vec3(Vec2(PointerWorldPoint()), copy.Position().z));
  copy.SetActive(true);
  if (const auto collider = copy.Get<Collider>()) collider->SetEnabled(true);
  // Comes last, so that the input manager receives a copy that is already visible, touchable and
  // draggable.
  InputManager::instance->SetActiveInteractableCollection(collection);
}

Vec3 InteractionController::WorldPoint(Vec3 screenPosition) {
  return instance->interactionCamera->ScreenToWorld(screenPosition);
}

Vec3 InteractionController::PointerWorldPoint() { return WorldPoint(Vec3(Input::PointerPosition(), 0)); }

}  // namespace room
