#include "meta/economy/rewardable_item.h"

namespace meta {

REGISTER(RewardableItem::OneReward) { FIELDS(itemType, amount, probability); }
REGISTER(RewardableItem) { FIELDS(remoteConfigId, probability, rewards); }

std::string RewardableItem::GetJson() const { return ToJson(*this); }

bool RewardableItem::LoadFromJson(std::string_view json) {
  Log("Loading to :{} \n{}", remoteConfigId, json);
  return OverwriteFromJson(*this, json);
}

}  // namespace meta
