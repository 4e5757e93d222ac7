#pragma once

#include "room/interactables/interactable_object.h"

namespace room {

/// Turns about its own centre with the finger.
class SimpleRotatableObject : public InteractableObject {
 public:
  static void Describe(Type<SimpleRotatableObject>& type);

  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

 private:
  float PointerAngle() const;

  bool enableRotation = true;
  Vec2 myPosition{0};     // on screen, at the press
  float angleOffset = 0;  // between the object and the finger that grabbed it
};

}  // namespace room
