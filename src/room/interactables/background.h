#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// The room behind everything. Its box collider bounds the camera; dragging it pans.
class Background : public InteractableObject {
 public:
  static void Describe(Type<Background>& type);

  /// With a draggable item selected in the bar, starts dragging that item.
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

 protected:
  void Start() override;
};

}  // namespace room
