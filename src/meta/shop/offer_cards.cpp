/*
 * Fills an offer's card in a fixed order whenever it is enabled. `SetCard` hides a card without an
 * item; otherwise `SetRewards` picks a layout through the virtual `RewardLayout` and writes the
 * amounts, and the derived class's `Fill` then adds badges or prices.
 */
#include "meta/shop/offer_cards.h"

#include "meta/offers/special_offer_controller.h"
#include "meta/store/my_iap_manager.h"
#include "platform/text/text.h"

namespace meta {
namespace {

constexpr int kOfferLayouts = 3;
constexpr int kOldPriceProduct = 3;

}  // namespace

REGISTER(OfferCard) {
  FIELDS(purchasableItem, rewards_v1, rewards_v2, rewards_v3, rewardText1, rewardText2_money, rewardText2_hints,
         rewardText2_skips, rewardText3);
  OPERATIONS(SetCard, SetRewards);
}

void OfferCard::SetCard() {
  if (!purchasableItem) return node().SetActive(false);
  SetRewards();
  Fill();
}

// Case does not matter: "Special_Offer_Pack_2" gives 2. An id that matches none gives 0, which
// hides all three layouts.
int OfferCard::RewardLayout() const {
  for (int layout = 1; layout <= kOfferLayouts; ++layout) {
    if (EqualsIgnoringCase(purchasableItem->remoteConfigId, fmt::format("special_offer_pack_{}", layout)))
      return layout;
  }
  return 0;
}

void OfferCard::SetRewards() {
  const int layout = RewardLayout();
  rewards_v1->SetActive(layout == 1);
  rewards_v2->SetActive(layout == 2);
  rewards_v3->SetActive(layout == 3);
  if (layout == 2) {
    // The order follows the number of `itemType`, so a reward of type 1 goes to the hints text. A
    // type outside the list is skipped.
    const List<Ref<Text>> byType = {rewardText2_money, rewardText2_hints, rewardText2_skips};
    for (const auto& reward : purchasableItem->rewards) {
      const int type = static_cast<int>(reward.itemType);
      if (byType.HasIndex(type)) byType[type]->text = std::to_string(reward.amount);
    }
  } else if (layout != 0) {
    (layout == 1 ? rewardText1 : rewardText3)->text = std::to_string(purchasableItem->rewards[0].amount);
  }
}

REGISTER(SpecialOfferShopCardPatch) {
  type.Base<OfferCard>();
  FIELDS(badge_50pct, badge_70pct);
}

int SpecialOfferShopCardPatch::RewardLayout() const {
  // Giving this id layout 1 also gives it `badge_50pct`, since `Fill` asks the same method.
  return EqualsIgnoringCase(purchasableItem->remoteConfigId, "special_offer_tavrick") ? 1 : OfferCard::RewardLayout();
}

void SpecialOfferShopCardPatch::Fill() {
  badge_50pct->SetActive(RewardLayout() == 1);
  badge_70pct->SetActive(RewardLayout() == 2);
}

REGISTER(StarterPackOfferCard) {
  type.Base<OfferCard>();
  FIELDS(priceText, oldPriceText);
}

void StarterPackOfferCard::Fill() {
  priceText->text = purchasableItem->priceText;
  if (oldPriceText) {
    // The old price is that of another product, found by its index in `inApps`, so that list needs
    // at least four entries.
    const MyIAPManager& store = *MyIAPManager::instance;
    oldPriceText->text = store.GetInappPrice(store.inApps[kOldPriceProduct]->inAppPurchaseKey);
  }
  if (!SpecialOfferController::instance->IsStarterPackActive()) node().SetActive(false);
}

}  // namespace meta
