#pragma once

#include "meta/battle_pass/battle_pass_dialog.h"
#include "shell/screens/level_done_dialog.h"

namespace meta {

/// Follows every level while the battle pass is on. It pays nothing itself: it unlocks the level's cell.
class BattlepassLevelDoneDialog final : public BattlePassDialog {
 public:
  static void Describe(Type<BattlepassLevelDoneDialog>& type);
  /// `FirstTime` from a level's first finish until its unlocking has been shown.
  static inline Static<shell::LevelDoneDialog::LevelDoneState> levelDoneState;

  BattlepassLevelDoneDialog() : BattlePassDialog(shell::DialogIDs::LevelDoneBattlePass) {}

  void ContinueButtonClicked();

 private:
  void Awake() override;
  void OnEnable() override;
  void CountFinishedLevel();
  bool IsUnlockAnimated() const;
  void SetLevelProgress();
  Routine AnimateUnlock(int cell);

  Ref<Node> blockPanel, particlesObject;

  // These two last from a level's end until Continue, over any trips to the wheel.
  bool levelCounted = false;
  bool completedTutorial = false;
};

}  // namespace meta
