#pragma once

#include "game.h"

namespace shell {

// PENDING: the main menu.
class MainMenuScreen : public Component {
 public:
  static void Describe(Type<MainMenuScreen>& type);
  static inline Ref<MainMenuScreen> instance;

  void RefreshLevelNameLoad() {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
