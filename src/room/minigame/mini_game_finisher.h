#pragma once

#include "game.h"

namespace room {

class MinigameObject;

/// Finds the mini-game of a rule name when it starts. Its finish is left to scene events.
class MiniGameFinisher final : public Component {
 public:
  static void Describe(Type<MiniGameFinisher>& type);

  void Finish() {}

  std::string minigameName;
  Ref<MinigameObject> minigame;  // the last one of that name

 private:
  void Start() override;
};

}  // namespace room
