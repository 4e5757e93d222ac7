// What the player can buy. The JSON of these records is also their form in the remote configuration.
#pragma once

#include "meta/economy/rewardable_item.h"

namespace meta {

/// A shop item, pack or store product.
class PurchasableItem {
 public:
  // clang-format off
  enum class ItemType {
    Coins, Hints, Skips, SpecialOffer, RemoveAdsForXTime, RVNonWatchers, BckupOffer, DurableInApp, TimeSUp, BattlePass,
  };
  // clang-format on
  /// `Consumable` and `NonConsumable` are store products.
  enum class PurchaseType { Consumable, ForCoins, ForVideo, NonConsumable };

  static void Describe(Type<PurchasableItem>& type);
  virtual ~PurchasableItem() = default;

  virtual std::string GetJson() const;
  /// False, with nothing changed, when the text is refused.
  virtual bool LoadFromJson(std::string_view json);
  bool IsEnabled() const { return enabled; }
  void SetPriceText(std::string text) { priceText = std::move(text); }

  std::string remoteConfigId;
  ItemType itemType = ItemType::Coins;
  PurchaseType purchaseType = PurchaseType::Consumable;
  std::string inAppPurchaseKey;  // the store's product id
  int amount = 0;
  int priceInCoins = 0;
  std::string priceText;
  bool removeAds = false;
  bool mostPopular = false, bestValue = false, specialOffer = false, free = false;  // how its card looks
  bool enabled = true;
};

/// A timed offer.
class SpecialOfferItem final : public PurchasableItem {
 public:
  static void Describe(Type<SpecialOfferItem>& type);
  /// Empty when the item is no offer.
  static Shared<SpecialOfferItem> From(const Shared<PurchasableItem>& item);

  std::string GetJson() const override;
  bool LoadFromJson(std::string_view json) override;

  List<RewardableItem::OneReward> rewards;
  float duration = 0;       // seconds
  int activateOnLevel = 0;  // completed levels that it needs
  bool active = false;
  double offerNorAvailableForXHours = 0;  // the cool-off after it ends
  int maxActivationCount = 0;
  std::string oldPrice;
};

/// The order of the cards on one page of the shop.
struct ShopItemSort {
  static void Describe(Type<ShopItemSort>& type);
  std::string GetJson() const;
  bool LoadFromJson(std::string_view json);

  std::string remoteConfigId;
  List<std::string> Order;  // item ids
};

}  // namespace meta
