#pragma once

#include "game.h"

namespace meta {

// The sound range of what the remote configuration may set, here and in the records that build on these.
inline constexpr int kMostOfAny = 1'000'000;
inline constexpr double kYearInHours = 365 * 24, kYearInSeconds = kYearInHours * 3600;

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
