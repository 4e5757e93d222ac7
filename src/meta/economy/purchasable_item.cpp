#include "meta/economy/purchasable_item.h"

namespace meta {
namespace {

std::string Logged(std::string json) {
  Log("{}", json);
  return json;
}

}  // namespace

REGISTER(PurchasableItem) {
  FIELDS(remoteConfigId, itemType, purchaseType, inAppPurchaseKey, amount, priceInCoins, priceText, removeAds,
         mostPopular, bestValue, specialOffer, free, enabled);
}

std::string PurchasableItem::GetJson() const { return Logged(ToJson(*this)); }
bool PurchasableItem::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

REGISTER(SpecialOfferItem) {
  type.Base<PurchasableItem>();
  FIELDS(rewards, duration, activateOnLevel, active, offerNorAvailableForXHours, maxActivationCount, oldPrice);
}

Shared<SpecialOfferItem> SpecialOfferItem::From(const Shared<PurchasableItem>& item) {
  return std::dynamic_pointer_cast<SpecialOfferItem>(item.Pointer());
}

std::string SpecialOfferItem::GetJson() const { return Logged(ToJson(*this)); }
bool SpecialOfferItem::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

REGISTER(ShopItemSort) { FIELDS(remoteConfigId, Order); }

std::string ShopItemSort::GetJson() const { return ToJson(*this); }
bool ShopItemSort::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

}  // namespace meta
