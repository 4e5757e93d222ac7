#pragma once

#include "game.h"
#include "shell/screens/level_done_dialog.h"

namespace meta {

// PENDING: the battle pass's level-complete dialog.
class BattlepassLevelDoneDialog : public Component {
 public:
  static void Describe(Type<BattlepassLevelDoneDialog>& type);
  static inline Ref<BattlepassLevelDoneDialog> instance;

  static inline Static<shell::LevelDoneDialog::LevelDoneState> levelDoneState;

 private:
  void Awake() override;
};

}  // namespace meta
