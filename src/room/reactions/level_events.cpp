/*
 * Finds the analytics step of a reaction id, tells whether its turn has come, and passes event
 * names to the logging service.
 */
#include "room/reactions/level_events.h"

#include "services/analytics/event_logging_controller.h"

namespace room {

REGISTER(LevelEvents::SingleLevelEvent) { FIELDS(reactionId, stepName, eventLogged); }

REGISTER(LevelEvents) {
  FIELDS(levelEvents);
  OPERATIONS(LogToFirebase);
}

bool LevelEvents::CanLogEventForReaction(const std::string& reaction) {
  // With only A logged of A, B, C, asking for B gives index 1 and true, for C index 2 and false.
  nextLogIndex = levelEvents.FindIndex([&](const SingleLevelEvent& step) { return step.reactionId == reaction; });
  return nextLogIndex >= 0 &&
         std::ranges::all_of(std::span(levelEvents).first(nextLogIndex), &SingleLevelEvent::eventLogged);
}

void LevelEvents::LogToFirebase(const std::string& eventName) const {
  services::EventLoggingController::LogujFirebase(eventName);
}

}  // namespace room
