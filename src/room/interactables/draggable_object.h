#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Follows the finger, and vanishes on release unless another of its components drops it.
class DraggableObject : public InteractableObject {
 public:
  static void Describe(Type<DraggableObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  /// Back to where the last press found it.
  void ReturnToStartPosition();

 protected:
  /// A thing that is still to be collected cannot be dragged until it is pulled out of the bar.
  void Start() override;

 private:
  Vec3 mouseStartPosition{0}, objectStartPosition{0};
};

}  // namespace room
