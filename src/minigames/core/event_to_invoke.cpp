/*
 * Fires lists of events from data, each at once or after its own delay.
 */
#include "minigames/core/event_to_invoke.h"

#include "minigames/core/steps.h"
#include "room/reactions/reaction_controller.h"

namespace minigames {

REGISTER(EventToInvoke) {
  FIELDS(delayTime, eventToTrigger, reactionId);
  type.Shorthand("eventToTrigger");
}

void EventToInvoke::InvokeNow() const {
  for (const std::string& id : reactionId) ReactionController::instance->InvokeReaction(id);
  eventToTrigger.Raise();
}

void InvokeAll(Component& host, const List<EventToInvoke>& events) {
  for (const EventToInvoke& event : events) {
    if (event.delayTime == 0) {
      event.InvokeNow();
    } else {
      // The event is captured by value, because the caller's list may be gone when the delay ends.
      host.StartRoutine(steps::After(event.delayTime, [event] { event.InvokeNow(); }));
    }
  }
}

}  // namespace minigames
