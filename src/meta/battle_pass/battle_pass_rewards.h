#pragma once

#include "meta/economy/rewardable_item.h"

namespace meta {

/// What the battle pass gives: an entry for each level.
struct BattlePassRewards {
  struct GroupOfRewards {
    static void Describe(Type<GroupOfRewards>& type);
    List<RewardableItem::OneReward> freeRewards, vipRewards;
  };

  static void Describe(Type<BattlePassRewards>& type);
  std::string GetJson() const { return ToJson(*this); }
  bool LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

  List<GroupOfRewards> battlePassRewards;
};

}  // namespace meta
