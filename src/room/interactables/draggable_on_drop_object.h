#pragma once

#include "room/interactables/drop_contacts.h"

namespace room {

/// Drops a thing that another of its components moves.
class DraggableOnDropObject final : public InteractableObject {
 public:
  static void Describe(Type<DraggableOnDropObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void CheckTrigger(std::string_view interactableName, bool enter);

  /// The rule engine hides it after a drop.
  bool disableOnDrop = false;
  bool deselectAllOnDrop = true;

 private:
  /// Contacts end without an exit then.
  void OnDisable() override { colliders.clear(); }
  void OnEnterTriggerInteractable(InteractableCollection& trigger) override;
  void OnExitTriggerInteractable(InteractableCollection& trigger) override;

  bool invokeOnEnter = false;   // drop on entering a spot, not on release
  bool returnToOrigin = false;  // a release that drops nothing puts it back
  bool useEnterExitEvents = false;
  List<TriggerEvents> triggerEvents;

  List<Ref<InteractableCollection>> colliders;  // overlapped now, in order of entry
  Vec3 startPosition{0};
};

}  // namespace room
