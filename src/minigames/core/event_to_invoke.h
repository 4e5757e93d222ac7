#pragma once

#include "game.h"

namespace minigames {

/// Reactions and calls that fire together, at once or after a delay. In data, a bare binding stands for one at once.
struct EventToInvoke {
  static void Describe(Type<EventToInvoke>& type);
  void InvokeNow() const;

  float delayTime = 0;
  Event<> eventToTrigger;
  List<std::string> reactionId;
};

/// Fires each after its own delay. Those still waiting end when the host's node is switched off.
void InvokeAll(Component& host, const List<EventToInvoke>& events);

}  // namespace minigames
