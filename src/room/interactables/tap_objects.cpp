/*
 * Registers the objects that report a tap or a shake, two of which add nothing to their base class
 * here. SelectableObject flips its own flag on each tap, and ShakeObject signs up with the
 * interaction controller when it starts.
 */
#include "room/interactables/tap_objects.h"

#include "room/interactables/interactable_collection.h"
#include "room/interactables/interactable_object_events.h"
#include "room/interactables/interaction_controller.h"

namespace room {

REGISTER(ClickEventObject) { type.Base<ClickableObject>(); }

REGISTER(DropSpotClickableObject) { type.Base<ClickableObject>(); }

REGISTER(SelectableObject) {
  type.Base<ClickableObject>();
  FIELDS(selected);
}

void SelectableObject::InteractableClicked() {
  // Flipped first, so that the event tells the new state: the first tap makes it true and raises
  // interactableSelected.
  selected = !selected;
  const InteractableObjectEvents& events = *InteractableObjectEvents::instance;
  (selected ? events.interactableSelected : events.interactableDeselected).Raise(this);
}

REGISTER(ShakeObject) { type.Base<InteractableObject>(); }

void ShakeObject::Start() { InteractionController::instance->RegisterForShake(Get<InteractableCollection>()); }

}  // namespace room
