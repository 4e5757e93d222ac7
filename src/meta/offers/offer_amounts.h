#pragma once

#include "meta/economy/rewardable_item.h"

namespace meta {

/// What a list of rewards shows. A later reward replaces an earlier one of its type.
struct OfferAmounts {
  explicit OfferAmounts(const List<RewardableItem::OneReward>& rewards) {
    using enum RewardableItem::OneReward::ItemType;
    for (const auto& reward : rewards) {
      if (reward.itemType == Coins) coins = reward.amount;
      if (reward.itemType == Hints) hints = reward.amount;
      if (reward.itemType == Skips) skips = reward.amount;
    }
  }

  int coins = 0, hints = 0, skips = 0;
};

}  // namespace meta
