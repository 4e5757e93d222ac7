/*
 * Turns an object with the finger by holding the angle between them constant.
 */
#include "room/interactables/path/simple_rotatable_object.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "room/interactables/interaction_controller.h"

namespace room {

REGISTER(SimpleRotatableObject) {
  type.Base<InteractableObject>();
  FIELDS(enableRotation);
}

void SimpleRotatableObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  // `PointerAngle` measures from this point, so it must be set before the offset is taken.
  myPosition = InteractionController::instance->interactionCamera->WorldToScreen(node().Position());
  // With the object at 30 degrees and the finger at 100, the offset is -70; moving the finger to
  // 120 turns the object to 50.
  angleOffset = AngleOf(node().WorldRotation() * Vec3(1, 0, 0)) - PointerAngle();
}

void SimpleRotatableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  if (enableRotation) node().SetAngle(PointerAngle() + angleOffset);
}

float SimpleRotatableObject::PointerAngle() const { return AngleOf(Input::PointerPosition() - myPosition); }

}  // namespace room
