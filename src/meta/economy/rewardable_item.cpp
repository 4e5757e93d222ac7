/*
 * Describes rewards and the bundles that hold them for JSON, and refuses amounts or chances out of
 * range.
 */
#include "meta/economy/rewardable_item.h"

namespace meta {

REGISTER(RewardableItem::OneReward) {
  FIELDS(itemType, amount, probability);
  // A free spin is one spin, whatever its amount says.
  type.Require("a reward must be from 1 to 1000000, its chance from 0 up", [](const OneReward& reward) {
    // Coins with an amount of 0 are refused, while a free spin with 0 passes.
    const int least = reward.itemType == OneReward::ItemType::FreeSpin ? 0 : 1;
    return reward.amount >= least && reward.amount <= kMostOfAny && reward.probability >= 0;
  });
}
REGISTER(RewardableItem) {
  FIELDS(remoteConfigId, probability, rewards);
  type.Require("a chance is below zero", [](const RewardableItem& item) { return item.probability >= 0; });
}

std::string RewardableItem::GetJson() const { return ToJson(*this); }

bool RewardableItem::LoadFromJson(std::string_view json) {
  // Logged before the load, so refused text shows up too, under the id held until then.
  Log("Loading to :{} \n{}", remoteConfigId, json);
  return OverwriteFromJson(*this, json);
}

}  // namespace meta
