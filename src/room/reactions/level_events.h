#pragma once

#include "game.h"

namespace room {

/// A level's analytics steps, in order, each tied to a reaction id.
class LevelEvents final : public Component {
 public:
  struct SingleLevelEvent {
    static void Describe(Type<SingleLevelEvent>& type);
    std::string reactionId;
    std::string stepName;
    bool eventLogged = false;
  };

  static void Describe(Type<LevelEvents>& type);

  /// Whether a step has that id and all before it are logged. Points `nextLogIndex` at the step, or at -1.
  bool CanLogEventForReaction(const std::string& reaction);
  void LogToFirebase(const std::string& eventName) const;

  List<SingleLevelEvent> levelEvents;
  int nextLogIndex = 0;
};

}  // namespace room
