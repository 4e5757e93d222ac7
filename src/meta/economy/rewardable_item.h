#pragma once

#include "game.h"

namespace meta {

/// Rewards that are handed out together.
class RewardableItem {
 public:
  struct OneReward {
    enum class ItemType { Coins, Hints, Skips, FreeSpin };
    static void Describe(Type<OneReward>& type);

    ItemType itemType = ItemType::Coins;
    int amount = 0;
    float probability = 0;  // only carried in the data
  };

  static void Describe(Type<RewardableItem>& type);
  std::string GetJson() const;
  /// False, with nothing changed, when the text is refused.
  bool LoadFromJson(std::string_view json);

  std::string remoteConfigId;
  float probability = 0;  // its weight on the wheel
  List<OneReward> rewards;
};

}  // namespace meta
