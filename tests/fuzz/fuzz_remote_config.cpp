// A fetched remote configuration, and each value of it read into the records that the backend overwrites from it.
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::LocalRemoteConfig remote;
  const std::optional<platform::Json> object = platform::Json::TryParse(bytes);
  if (remote.Take(object) != platform::ServiceStatus::Ok) return 0;
  remote.Activate();

  for (const auto& [key, unused] : object->Members()) {
    const std::string text = remote.Text(key);
    remote.Boolean(key);
    meta::UserInventory wallet;
    wallet.LoadFromJson(text);
    room::LevelOrder::LevelsOrderList levels;
    platform::OverwriteFromJson(levels, text);
    meta::PurchasableItem item;
    item.LoadFromJson(text);
    meta::SpecialOfferItem offer;
    offer.LoadFromJson(text);
    meta::RewardableItem reward;
    reward.LoadFromJson(text);
    meta::ShopItemSort sort;
    sort.LoadFromJson(text);
    services::CrossPromoItem promo;
    promo.LoadFromJson(text);
    shell::TimerData durations;
    durations.LoadFromJson(text);
    meta::BattlePassRewards pass;
    pass.LoadFromJson(text);
    meta::LiveOpsData events;
    events.LoadFromJson(text);
    services::AdUnitId unit;
    platform::OverwriteFromJson(unit, text);
    services::AdPlacementSettings placement;
    platform::OverwriteFromJson(placement, text);
  }
  return 0;
}
