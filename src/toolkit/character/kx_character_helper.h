#pragma once

#include "room/minigame/mini_game_input_controller.h"

namespace toolkit {

// PENDING: the level's character; its exit ends the level at once.
class KX_CharacterHelper : public room::MiniGameInputController {
 public:
  static void Describe(Type<KX_CharacterHelper>& type);
  static inline Ref<KX_CharacterHelper> instance;

  void Outro();

  List<std::string> reactionId;
  float delayFinishWindow = 3.8f;

 private:
  void Awake() override { instance = this; }
};

}  // namespace toolkit
