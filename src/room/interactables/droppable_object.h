#pragma once

#include "room/interactables/draggable_object.h"
#include "room/interactables/drop_contacts.h"

namespace room {

/// An item in the hand. On release it drops on the first overlapped thing that the rules accept, and vanishes.
class DroppableObject final : public DraggableObject {
 public:
  static void Describe(Type<DroppableObject>& type);

  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void CheckTrigger(std::string_view interactableName, bool enter);

  /// Uses left; negative for no limit.
  int amount = 1;
  bool deselectAllOnDrop = true;

 private:
  /// Contacts end without an exit then.
  void OnDisable() override { colliders.clear(); }
  void OnEnterTriggerInteractable(InteractableCollection& trigger) override;
  void OnExitTriggerInteractable(InteractableCollection& trigger) override;

  bool useEnterExitEvents = false;
  List<TriggerEvents> triggerEvents;
  List<Ref<InteractableCollection>> colliders;  // overlapped now, in order of entry
};

}  // namespace room
