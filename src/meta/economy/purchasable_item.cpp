/*
 * Describes the shop's records for JSON, with the ranges that their values must keep, and turns
 * them into text and back. An offer builds on the plain item's description and overrides both JSON
 * methods, while the card order stands apart from the two.
 */
#include "meta/economy/purchasable_item.h"

namespace meta {
namespace {

// Hands the text back unchanged, so that a `GetJson` can log and return in one expression.
std::string Logged(std::string json) {
  Log("{}", json);
  return json;
}

}  // namespace

REGISTER(PurchasableItem) {
  FIELDS(remoteConfigId, itemType, purchaseType, inAppPurchaseKey, amount, priceInCoins, priceText, removeAds,
         mostPopular, bestValue, specialOffer, free, enabled);
  type.Require("a price in coins must be from 0 to 1000000",
               [](const PurchasableItem& item) { return item.priceInCoins >= 0 && item.priceInCoins <= kMostOfAny; });
  // A pack of nothing is no sound product, whatever pays for it; an offer gives its rewards, and other products carry
  // no amount.
  type.Require("an amount must be from 0 to 1000000, and at least 1 in a pack of coins, hints or skips",
               [](const PurchasableItem& item) {
                 // `itemType` starts as `Coins`, so an offer that never sets it would count as a
                 // pack but for the cast. With an amount of 0, a coin pack is refused and such an
                 // offer passes.
                 const bool pack = (item.itemType == ItemType::Coins || item.itemType == ItemType::Hints ||
                                    item.itemType == ItemType::Skips) &&
                                   !dynamic_cast<const SpecialOfferItem*>(&item);
                 return item.amount >= (pack ? 1 : 0) && item.amount <= kMostOfAny;
               });
}

std::string PurchasableItem::GetJson() const { return Logged(ToJson(*this)); }
bool PurchasableItem::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

REGISTER(SpecialOfferItem) {
  type.Base<PurchasableItem>();
  FIELDS(rewards, duration, activateOnLevel, active, offerNorAvailableForXHours, maxActivationCount, oldPrice);
  type.Require("an offer's times and counts must be from 0 to a year", [](const SpecialOfferItem& offer) {
    // A year is 31536000 for `duration`, in seconds, but 8760 for the cool-off, in hours.
    return offer.duration >= 0 && offer.duration <= kYearInSeconds && offer.offerNorAvailableForXHours >= 0 &&
           offer.offerNorAvailableForXHours <= kYearInHours && offer.activateOnLevel >= 0 &&
           offer.activateOnLevel <= kMostOfAny && offer.maxActivationCount >= 0 &&
           offer.maxActivationCount <= kMostOfAny;
  });
}

Shared<SpecialOfferItem> SpecialOfferItem::From(const Shared<PurchasableItem>& item) {
  // The result shares ownership with `item`, so changing the offer changes the item too.
  return std::dynamic_pointer_cast<SpecialOfferItem>(item.Pointer());
}

std::string SpecialOfferItem::GetJson() const { return Logged(ToJson(*this)); }
bool SpecialOfferItem::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

REGISTER(ShopItemSort) { FIELDS(remoteConfigId, Order); }

std::string ShopItemSort::GetJson() const { return ToJson(*this); }
bool ShopItemSort::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

}  // namespace meta
