#pragma once

#include "room/inventory/inventory_object.h"

namespace room {

/// A finger that pulls the slot to the left takes the item into the room. Up and down is left to the bar's scrolling.
class DraggableInventoryObject final : public InventoryObject {
 public:
  static void Describe(Type<DraggableInventoryObject>& type);

  /// How far, in world units, a finger must move left of where it went down to pull the item out.
  static constexpr float kPullDistance = 1;

  /// The scale of the room copy while it is in the hand.
  float fromAssetBarScale = 1;

 private:
  void Press() override;
  void Release() override;
  void OnDisable() override { mayPull = false; }
  void Update() override;

  bool mayPull = false;  // a finger came down here and has not pulled the item out yet
  Vec3 mouseStartPosition{0};
};

}  // namespace room
