// A fetched remote configuration, and each value of it read into the records that the backend overwrites from it.
// Whatever the values, no purchase pays, nothing that is given takes away, and no balance goes below zero.
#include "meta/battle_pass/battle_pass_rewards.h"
#include "meta/economy/purchasable_item.h"
#include "meta/economy/rewardable_item.h"
#include "meta/economy/user_inventory.h"
#include "meta/live_ops/live_ops_field.h"
#include "platform/online/local/local_remote_config.h"
#include "room/levels/level_order.h"
#include "services/ads/ad_placement_settings.h"
#include "services/ads/ad_unit_id.h"
#include "services/cross_promo/cross_promo_item.h"
#include "shell/countdown/timer_controller.h"

namespace {

using meta::UserInventory;

bool Sound(const UserInventory& wallet) {
  return wallet.coinsBalance >= 0 && wallet.hintsBalance >= 0 && wallet.skipsBalance >= 0;
}

/// Buys the item as the shop does for coins, and gives what it holds; no purchase pays, and no balance goes below 0.
void Buy(const meta::PurchasableItem& item) {
  using enum meta::PurchasableItem::ItemType;
  // A price of 50 leaves 150 of these 200 coins, while a negative price that went through would
  // leave more than 200 and abort below.
  UserInventory wallet{.coinsBalance = 200, .hintsBalance = 0, .skipsBalance = 0};
  // A refused purchase gives nothing, so there is nothing more to check.
  if (!wallet.TryToSpendCoins(item.priceInCoins, item.remoteConfigId)) return;
  if (wallet.coinsBalance > 200) std::abort();
  if (item.itemType == Hints) wallet.AddHints(item.amount);
  if (item.itemType == Skips) wallet.AddSkips(item.amount);
  if (item.itemType == Coins) wallet.AddCoins(item.amount);
  // A coin pack may rightly end above 200: bought for 50 and holding 100, it leaves 250. Other
  // items must leave the coins at or below the start.
  if (!Sound(wallet) || (item.itemType != Coins && wallet.coinsBalance > 200)) std::abort();
}

/// Rewards only ever add.
void Give(const platform::List<meta::RewardableItem::OneReward>& rewards) {
  using enum meta::RewardableItem::OneReward::ItemType;
  UserInventory wallet{.coinsBalance = 0, .hintsBalance = 0, .skipsBalance = 0};
  for (const auto& reward : rewards) {
    // Each amount is checked by itself, because a sum would hide a loss: 5 and then -3 still
    // leaves a balance of 2. A free spin may have the amount 0, the rest need at least 1.
    if (reward.amount < (reward.itemType == FreeSpin ? 0 : 1)) std::abort();
    if (reward.itemType == Coins) wallet.AddCoins(reward.amount);
    if (reward.itemType == Hints) wallet.AddHints(reward.amount);
    if (reward.itemType == Skips) wallet.AddSkips(reward.amount);
  }
  if (!Sound(wallet)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::LocalRemoteConfig remote;
  const std::optional<platform::Json> object = platform::Json::TryParse(bytes);
  // The parse result is handed over even when parsing failed. The loop below dereferences it, so
  // this return has to cover the empty case as well.
  if (remote.Take(object) != platform::ServiceStatus::Ok) return 0;
  remote.Activate();

  // Only the key is used. The value is read back through the configuration as text, and that text
  // goes to every record type, whichever one the key is meant for.
  for (const auto& [key, unused] : object->Members()) {
    const std::string text = remote.Text(key);
    // The result is dropped: the call only has to survive a value that is no boolean.
    remote.Boolean(key);
    // The records are made anew for each key, so one value can't hide or cause a failure in the
    // next.
    UserInventory wallet;
    platform::OverwriteFromJson(wallet, text);
    if (!Sound(wallet)) std::abort();
    room::LevelOrder::LevelsOrderList levels;
    platform::OverwriteFromJson(levels, text);
    meta::PurchasableItem item;
    item.LoadFromJson(text);
    Buy(item);
    meta::SpecialOfferItem offer;
    offer.LoadFromJson(text);
    Buy(offer);
    Give(offer.rewards);
    if (offer.duration < 0 || offer.offerNorAvailableForXHours < 0) std::abort();
    meta::RewardableItem reward;
    reward.LoadFromJson(text);
    Give(reward.rewards);
    meta::ShopItemSort sort;
    sort.LoadFromJson(text);
    services::CrossPromoItem promo;
    promo.LoadFromJson(text);
    shell::TimerData durations;
    durations.LoadFromJson(text);
    for (const auto& level : durations.levelDurations) {
      // The negated form also aborts on NaN, which a test for <= 0 would let through.
      if (!(level.levelDuration > 0)) std::abort();
    }
    meta::BattlePassRewards pass;
    pass.LoadFromJson(text);
    for (const auto& group : pass.battlePassRewards) {
      Give(group.freeRewards);
      Give(group.vipRewards);
    }
    meta::LiveOpsData events;
    events.LoadFromJson(text);
    for (const meta::LiveOpsField& event : events.field.liveOpsList) {
      for (int tier = 0; tier < meta::LiveOpsField::kRewardedPlaces; ++tier) {
        for (const bool workday : {false, true}) {
          // Both kinds of day and each rewarded tier are asked for. Here a prize of 0 aborts too,
          // without the exception that Give makes for free spins.
          if (std::ranges::any_of(event.Rewards(workday, tier), [](const auto& prize) { return prize.amount <= 0; }))
            std::abort();
        }
      }
    }
    services::AdUnitId unit;
    platform::OverwriteFromJson(unit, text);
    services::AdPlacementSettings placement;
    platform::OverwriteFromJson(placement, text);
  }
  return 0;
}
