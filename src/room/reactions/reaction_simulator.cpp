/*
 * Broadcasts reaction ids in list order, over and over, from one routine that waits between them
 * until `StopAnims` ends it.
 */
#include "room/reactions/reaction_simulator.h"

#include "room/reactions/reaction_controller.h"

namespace room {

REGISTER(ReactionSimulator::ReactionSession) { FIELDS(reactionId, minPause, maxPause); }

REGISTER(ReactionSimulator) {
  FIELDS(initialDelay, sessions);
  OPERATIONS(StopAnims);
}

void ReactionSimulator::StopAnims() {
  StopAllRoutines();
  SetEnabled(false);
}

Routine ReactionSimulator::PlaySessions() {
  co_await Seconds(initialDelay);
  // With no sessions the routine ends here instead of spinning without a wait.
  while (!sessions.empty()) {
    for (const ReactionSession& session : sessions) {
      ReactionController::instance->InvokeReaction(session.reactionId, CompletionType::Simulation);
      co_await Seconds(Random::Range(session.minPause, session.maxPause));
    }
  }
}

}  // namespace room
