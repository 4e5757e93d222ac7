#pragma once

#include "game.h"

namespace toolkit {

/// Broadcasts the keyed events of its node's skeleton as reactions, a frame after each.
class KxSpineSkeletonEvents final : public Component {
 public:
  static void Describe(Type<KxSpineSkeletonEvents>& type);

  void InvokeSoundEvent(const std::string& reaction);

  /// Also gathers the name of every event that has come.
  List<std::string> reactionId;

 private:
  void Start() override;
  Routine Broadcast(std::string reaction);
};

}  // namespace toolkit
