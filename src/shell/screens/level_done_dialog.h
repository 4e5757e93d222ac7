#pragma once

#include "game.h"

namespace shell {

// PENDING: the level-complete dialog.
class LevelDoneDialog : public Component {
 public:
  static void Describe(Type<LevelDoneDialog>& type);
  static inline Ref<LevelDoneDialog> instance;

  enum class LevelDoneState { FirstTime, Skipped, NthTime };

  static inline Static<LevelDoneState> levelDoneState;
  static inline Static<int> levelIndex;

  void DoubleReward() {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
