/*
 * Keeps a named object listed with the hint hand while it is enabled. OnEnable and Start both
 * offer it, and OnDisable withdraws it.
 */
#include "room/interactables/interactable_collection.h"

#include "guidance/hints/hint_hand_controller.h"
#include "room/interactables/keypad.h"

namespace room {

using guidance::HintHandController;

REGISTER(InteractableCollection) {
  FIELDS(interactableName);
  OPERATIONS(GetInteractables);
  type.Shorthand("interactableName");
}

// A snapshot: components added later are missing until this is called again.
void InteractableCollection::GetInteractables() { interactables = node().GetAll<InteractableObject>(); }

void InteractableCollection::OnEnable() { OfferToHints(); }

// The hand may not have existed yet when this was enabled.
void InteractableCollection::Start() { OfferToHints(); }

void InteractableCollection::OnDisable() {
  // The hand may be gone already, for instance while a scene is torn down.
  if (HintHandController::instance) HintHandController::instance->RemoveInteractableCollection(this);
}

void InteractableCollection::OfferToHints() {
  const Ref<HintHandController> hand = HintHandController::instance;
  // Both callbacks can find the hand, so this check prevents a double entry.
  if (!hand || hand->interactableCollections.Contains(this)) return;
  if (Get<Collider>() || Get<Keypad>()) hand->AddInteractableCollection(this);
}

}  // namespace room
