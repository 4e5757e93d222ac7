/*
 * Sorts presses by the node they hit and lets small components react to their own.
 * OwnPressBehaviour does the sorting and calls OwnNodePressed, which its subclasses fill in with
 * an event, a glow or a flag. KXSimulateClick works the other way round and causes a click itself.
 */
#include "toolkit/behaviours/tap_behaviours.h"

#include "guidance/hints/hint_hand_controller.h"
#include "platform/physics/physics.h"
#include "room/camera/camera_move_controller.h"
#include "room/interactables/tap_objects.h"

namespace toolkit {

REGISTER(KX_OnClickAction) { FIELDS(eventToInvoke); }

REGISTER(KX_ButtonGlowController) {
  FIELDS(objectGlow);
  type.Require("it needs a glow", [](const KX_ButtonGlowController& self) { return bool(self.objectGlow); });
}

REGISTER(KX_ShowHint) {
  FIELDS(clicked);
  OPERATIONS(ShowHint);
}

REGISTER(KXSimulateClick) {
  FIELDS(fakeClickObject);
  type.Require("fakeClickObject needs a ClickEventObject",
               [](const KXSimulateClick& self) { return bool(self.fakeClickObject->Get<room::ClickEventObject>()); });
}

void OwnPressBehaviour::Pressed(Vec3 position, const Hit& hit) {
  MiniGameInputController::Pressed(position, hit);
  // Compared by identity, so a hit on a child node does not count.
  if (hit.node == &node()) OwnNodePressed();
}

void KX_ShowHint::ShowHint() {
  if (!clicked) return;
  room::CameraMoveController::instance->MoveCameraToPosition(node().Position(), true);
  guidance::HintHandController::instance->ShowPointerClickOnPosition(node(), /*loop=*/true, /*ui=*/false);
}

// Relies on the requirement declared at registration, that the object carries a ClickEventObject.
void KXSimulateClick::OnEnable() { fakeClickObject->Get<room::ClickEventObject>()->InteractableClicked(); }

}  // namespace toolkit
