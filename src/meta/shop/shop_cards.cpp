/*
 * Turns an item into a card that can be bought, with the shared work in `ShopCard` and the
 * differences in the `Fill` and `Buy` of its derived classes. `SetCard` fills or hides the card,
 * and a click leads through `CardClicked` to `Buy`. Once `WatchForVideo` has marked a card,
 * `Update` asks the ads manager at intervals and fills the card again, so `Fill` must bear being
 * run repeatedly.
 */
#include "meta/shop/shop_cards.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/shop/shop_dialog.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/localize_me.h"

namespace meta {
namespace {

using services::AdsManager;
using shell::SoundItem;

constexpr int kBestValueRibbon = 0, kSecondOfferRibbon = 2;

void PlaySound(SoundItem sound) { shell::SoundManager::instance->PlaySound(sound); }

}  // namespace

REGISTER(ShopCard) {
  FIELDS(purchasableItem, offerItem, rewardText, priceText, videoParts, ActiveVideoButton, InactiveVideoButton, divider,
         t_offset_available, t_offset_not_available);
  OPERATIONS(SetCard, CardClicked, EnableVideoButton, EnableDivider);
  // An offer replaces the plain item on loading, so the rest of the code needs to look at
  // `purchasableItem` alone.
  type.AfterLoad([](ShopCard& card) {
    if (card.offerItem) card.purchasableItem = card.offerItem;
  });
}

void ShopCard::Awake() { node().GetInChildren<Button>()->onClick.Add(this, &ShopCard::CardClicked); }

void ShopCard::SetCard() { purchasableItem ? Fill() : Hide(); }

void ShopCard::CardClicked() {
  if (!purchasableItem) return;
  Buy();
  // The click may have used up the video, so the button goes dark until the next poll.
  if (rewardedVideoCard) AwaitNextPoll();
}

void ShopCard::EnableVideoButton(bool enable) {
  if (ActiveVideoButton) ActiveVideoButton->SetActive(enable);
  if (InactiveVideoButton) InactiveVideoButton->SetActive(!enable);
}

void ShopCard::EnableDivider(bool enable) {
  if (divider) divider->SetActive(enable);
}

bool ShopCard::PrepareVideo() const {
  if (AdsManager::instance->IsRewardedVideoReady(placement)) return true;
  // Since `Fill` leads here on a watched card, each poll that finds no video also asks for one.
  AdsManager::instance->RequestVideo(placement);
  return false;
}

void ShopCard::WatchForVideo() {
  rewardedVideoCard = true;
  EnableVideoButton(PrepareVideo());
}

void ShopCard::AwaitNextPoll() {
  // Zero lies in the past, so the next `Update` polls at once instead of waiting out the old
  // interval.
  time = 0;
  EnableVideoButton(false);
}

void ShopCard::Update() {
  if (!rewardedVideoCard || Time::Now() <= time) return;
  const bool ready = AdsManager::instance->IsRewardedVideoReady(placement);
  // With the default intervals, a poll at 100 s is followed by one at 110 s if a video is ready,
  // or at 101 s if not.
  time = Time::Now() + (ready ? t_offset_available : t_offset_not_available);
  SetCard();
}

void ShopCard::OnBackground(bool inBackground) {
  // The button is off while the game is in the background; on return the card is filled afresh.
  if (rewardedVideoCard) inBackground ? AwaitNextPoll() : SetCard();
}

REGISTER(CoinsShopCard) {
  type.Base<ShopCard>();
  FIELDS(ribbons, specialOfferParts, rewardsHolder);
}

void CoinsShopCard::Awake() {
  // The base connects the click, so without this call the card could not be bought.
  ShopCard::Awake();
  SpecialOfferController::specialOfferActivated->Add(this, &CoinsShopCard::SpecialOfferActivated);
}

void CoinsShopCard::SpecialOfferActivated(bool activated, Shared<PurchasableItem> item) {
  // Compared by id, so the item in the event need not be the same object as the card's.
  if (!activated && purchasableItem && item->remoteConfigId == purchasableItem->remoteConfigId) Hide();
}

bool CoinsShopCard::HideIfOfferIsOver() {
  const auto offer = SpecialOfferItem::From(purchasableItem);
  // Ordinary items pass at once. An item marked as an offer that `From` does not turn into a
  // `SpecialOfferItem` counts as over.
  if (!purchasableItem->specialOffer || (offer && offer->active)) return false;
  Log("The offer {} of {} is not active", purchasableItem->remoteConfigId, node().name);
  Hide();
  return true;
}

void CoinsShopCard::Fill() {
  if (IsForVideo()) {
    WatchForVideo();
    videoParts->SetActive(true);
    priceText->node().SetActive(false);
  } else {
    priceText->text = purchasableItem->priceText;
  }
  if (HideIfOfferIsOver()) return;
  if (purchasableItem->specialOffer) {
    if (specialOfferParts) specialOfferParts->SetActive(true);
    if (rewardsHolder) rewardsHolder->SetActive(false);
  } else {
    rewardText->text = std::to_string(purchasableItem->amount);
  }
  ShowRibbon();
}

void CoinsShopCard::ShowRibbon() {
  const PurchasableItem& item = *purchasableItem;
  const bool secondOffer = item.specialOffer && !item.free && item.inAppPurchaseKey == "kq_special_offer_2";
  // Best value wins over the second offer, so an item that is both shows ribbon 0. The -1 matches
  // no index and turns every ribbon off.
  const int shown = item.bestValue ? kBestValueRibbon : secondOffer ? kSecondOfferRibbon : -1;
  for (int i = 0; i < ribbons.Count(); ++i) ribbons[i]->SetActive(i == shown);
}

void CoinsShopCard::Buy() {
  // Asked again at the click, because the offer may have ended since the card was filled.
  if (HideIfOfferIsOver()) return;
  if (purchasableItem->specialOffer) {
    // Set before `PurchaseItem`, so the origin is known while the purchase runs.
    SpecialOfferController::instance->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::Shop;
  }
  EconomyManager::instance->PurchaseItem(purchasableItem);
  PlaySound(SoundItem::ButtonRegular);
}

REGISTER(SupplyShopCard) {
  type.Base<ShopCard>();
  FIELDS(cardTitle, cardNameText, coinsParts, isBook);
}

void SupplyShopCard::Fill() {
  cardNameText->Get<shell::LocalizeMe>()->SetTextContainer(cardTitle);
  if (IsForVideo()) {
    if (!SetUpVideo()) return;  // the card shows its video parts once a video is ready
    videoParts->SetActive(true);
    coinsParts->SetActive(false);
  } else {
    priceText->text = std::to_string(purchasableItem->priceInCoins);
  }
  rewardText->text = fmt::format("x{}", purchasableItem->amount);
}

void SupplyShopCard::Buy() {
  // The purchase is tried first in either case. A video card counts as fine even when that returns
  // false, so it neither plays the negative sound nor sends the player to buy coins.
  const bool fine = EconomyManager::instance->PurchaseItem(purchasableItem) || IsForVideo();
  PlaySound(fine ? SoundItem::ButtonRegular : SoundItem::ButtonNegative);
  if (fine || purchasableItem->purchaseType != PurchasableItem::PurchaseType::ForCoins) return;
  // The book turns to its first tab in place, while the dialog version closes its own page before
  // it opens the one for coins.
  if (isBook) {
    ShopMenuBook::instance->ActivateTab(0);
    PlaySound(SoundItem::Coin_Click);
  } else {
    shell::CloseDialog(page);
    shell::ShowDialog(shell::DialogIDs::CoinsShopDialog);
  }
}

REGISTER(HintsShopCard) { type.Base<SupplyShopCard>(); }

bool HintsShopCard::SetUpVideo() {
  // The buttons show whether a video is ready, so the card is filled in both cases and polling
  // keeps it current.
  WatchForVideo();
  return true;
}

REGISTER(SkipsShopCard) { type.Base<SupplyShopCard>(); }

bool SkipsShopCard::SetUpVideo() {
  // This does not set `rewardedVideoCard`, so `Update` leaves the card alone. If no video is
  // ready, one is requested and the card stays as it was until the next `SetCard`.
  if (AdsManager::instance->IsRewardedVideoEnabled(placement)) return PrepareVideo();
  Hide();
  return false;
}

void SkipsShopCard::Buy() {
  Log("<color=orange>SKIPS SHOP CARD CLICKED</color>");
  Log("<color=orange>SKIPS SHOP CARD CLICKED - PURCHASABLE ITEM NOT NULL</color>");
  SupplyShopCard::Buy();
}

}  // namespace meta
