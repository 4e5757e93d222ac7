/*
 * Registers the reward table's fields: a free and a VIP list per level.
 */
#include "meta/battle_pass/battle_pass_rewards.h"

namespace meta {

REGISTER(BattlePassRewards::GroupOfRewards) { FIELDS(freeRewards, vipRewards); }
REGISTER(BattlePassRewards) { FIELDS(battlePassRewards); }

}  // namespace meta
