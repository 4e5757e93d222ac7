#include "meta/battle_pass/battlepass_level_done_dialog.h"

#include "room/constants.h"

namespace meta {

REGISTER(BattlepassLevelDoneDialog) {}

void BattlepassLevelDoneDialog::Awake() {
  instance = this;
  // PENDING: the pass stays off until it has its dialogs; its node in the game scene goes with this line.
  room::Constants::battlePassEnabled = false;
}

}  // namespace meta
