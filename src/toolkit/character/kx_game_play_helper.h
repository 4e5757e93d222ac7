#pragma once

#include "game.h"

namespace toolkit {

/// Tells the intro what cast the level has.
class Kx_GamePlayHelper final : public Component {
 public:
  static void Describe(Type<Kx_GamePlayHelper>& type);
  static inline Ref<Kx_GamePlayHelper> instance;

  float IntroSeconds() const { return SoloMainCharacter ? 7.5f : 11.5f; }

  bool SoloMainCharacter = false;

 private:
  void Awake() override { instance = this; }
};

}  // namespace toolkit
