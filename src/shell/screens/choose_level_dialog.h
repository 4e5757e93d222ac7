#pragma once

#include "game.h"

namespace shell {

// PENDING: the level select.
class ChooseLevelDialog : public Component {
 public:
  static void Describe(Type<ChooseLevelDialog>& type);
  static inline Ref<ChooseLevelDialog> instance;

  void UserResetLevels() {}

  static inline Static<bool> openedFromMain;

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
