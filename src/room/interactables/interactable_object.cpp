#include "room/interactables/interactable_object.h"

#include "room/camera/camera_move_controller.h"
#include "room/interactables/interactable_collection.h"

namespace room {
namespace {

/// A contact that goes on or ends counts only with something that can itself be interacted with.
Ref<InteractableCollection> InteractingCollection(const Collider& other) {
  return other.Get<InteractableObject>() ? other.Get<InteractableCollection>() : nullptr;
}

}  // namespace

REGISTER(InteractableObject) {
  FIELDS(isActive);
  // Bindings that say just "SetActive" mean the node; this one is reached as "InteractableObject.SetActive".
  OPERATIONS(SetActive, ToggleActive);
}

void InteractableObject::MouseDown(Vec3 /*mousePosition*/) { Log("Pressed {}", node().name); }

void InteractableObject::MouseDrag(Vec3 /*mousePosition*/) {
  CameraMoveController::instance->CheckCameraMoveWithAssetDrag();
}

const std::string& InteractableObject::GetInteractableName() const {
  return Get<InteractableCollection>()->interactableName;
}

void InteractableObject::MoveTo(Vec2 worldPoint) { node().SetPosition(Vec3(worldPoint, node().Position().z)); }

void InteractableObject::OnTriggerEnter(Collider& other) {
  if (const auto trigger = other.Get<InteractableCollection>()) OnEnterTriggerInteractable(*trigger);
}

void InteractableObject::OnTriggerStay(Collider& other) {
  if (const auto trigger = InteractingCollection(other)) OnStayTriggerInteractable(*trigger);
}

void InteractableObject::OnTriggerExit(Collider& other) {
  if (const auto trigger = InteractingCollection(other)) OnExitTriggerInteractable(*trigger);
}

}  // namespace room
