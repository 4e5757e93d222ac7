#pragma once

#include "game.h"

namespace room {

/// A room's ambient life: broadcasts a cycle of ids as `Simulation`, with a random pause after each.
class ReactionSimulator final : public Component {
 public:
  struct ReactionSession {
    static void Describe(Type<ReactionSession>& type);
    std::string reactionId;
    float minPause = 0, maxPause = 0;
  };

  static void Describe(Type<ReactionSimulator>& type);

  void StopAnims();

 private:
  void Start() override { StartRoutine(PlaySessions()); }
  Routine PlaySessions();

  float initialDelay = 0.1f;
  List<ReactionSession> sessions;
};

}  // namespace room
