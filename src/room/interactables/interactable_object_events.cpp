/*
 * Publishes the component on waking, so that others reach its events through `instance`.
 */
#include "room/interactables/interactable_object_events.h"

namespace room {

REGISTER(InteractableObjectEvents) {}

void InteractableObjectEvents::Awake() { instance = this; }

}  // namespace room
