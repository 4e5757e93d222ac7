#pragma once

#include "room/interactables/clickable_object.h"
#include "room/interactables/drop_contacts.h"

namespace room {

/// Where items are dropped. A tap on it drops the item that is selected in the bar.
class DropSpotObject final : public ClickableObject {
 public:
  static void Describe(Type<DropSpotObject>& type);

  void InteractableClicked() override;
  void CheckTrigger(std::string_view interactableName, bool enter);

  /// The last tap was a drop, so the node's other clickable must not report it.
  bool dropspotAndClickableConflict = false;

 private:
  void Start() override;

  bool useEnterExitEvents = false;
  List<TriggerEvents> triggerEvents;
};

}  // namespace room
