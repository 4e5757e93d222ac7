#include "meta/battle_pass/battlepass_level_done_dialog.h"

namespace meta {

REGISTER(BattlepassLevelDoneDialog) {}

}  // namespace meta
