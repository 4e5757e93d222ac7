/*
 * Invokes a multi-event on a button's click, and gives content two operations that raise an event
 * with the object name they are given.
 */
#include "room/events/relays.h"

#include "platform/ui/button.h"

namespace room {

REGISTER(MultiButton) { FIELDS(onClick); }

void MultiButton::Awake() {
  Get<Button>()->onClick.Add(this, [this] { onClick.Invoke(); });
}

REGISTER(MultiInputField) { FIELDS(onEndEdit, onValueChanged); }

REGISTER(MultiEventController) {
  FIELDS(multiEvent);
  OPERATIONS(InvokeMultiEvent);
}

REGISTER(ToogleGameObjectsController) {
  FIELDS(toggleEvent);
  OPERATIONS(ToggleGameObject);
}

}  // namespace room
