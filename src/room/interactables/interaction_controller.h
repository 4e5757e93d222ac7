#pragma once

#include "game.h"

namespace platform {
class Camera;
}

namespace room {

class InteractableCollection;
class InventoryObjectCollection;

/// The node under which a level's touchable things live, and what they share.
class InteractionController final : public Component {
 public:
  static void Describe(Type<InteractionController>& type);

  static inline Ref<InteractionController> instance;

  /// Forgets the last level's shake objects.
  void Setup();
  /// Lets every collection below find its interactables.
  void SetupInteractableCollections();
  /// The first collection below with that rule name, active or not.
  Ref<InteractableCollection> FindCollection(std::string_view interactableName) const;

  void RegisterForShake(Ref<InteractableCollection> collection);
  /// Every registered object reports a shake.
  void CameraShaked();

  /// Shows the item's room copy under the finger and hands it the rest of the touch.
  void StartDraggingFromInventory(Ref<InventoryObjectCollection> item);

  /// A screen point, or the pointer, through the interaction camera.
  static Vec3 WorldPoint(Vec3 screenPosition);
  static Vec3 PointerWorldPoint();

  Ref<Camera> interactionCamera;
  /// Does not move with the room.
  Ref<Camera> staticCamera;

 private:
  void Awake() override;
  void Start() override;

  List<Ref<InteractableCollection>> shakeObjects;
};

}  // namespace room
