/*
 * Offers the starter and standard packs for sale and decides where the player goes when one is
 * closed. The packs and the place the offer was opened from are kept by the special offer
 * controller, and purchases go through the economy manager. Closing uses up that origin and leads
 * back to the menu, to a backup offer with a rewarded video, or on from the finished level. The
 * labels are filled as their component is enabled.
 */
#include "meta/offers/pack_offer_dialogs.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/offer_amounts.h"
#include "meta/offers/special_offer_rewarded_video_dialog.h"
#include "meta/store/my_iap_manager.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using services::AdsManager;
using shell::DialogIDs;
using OfferType = SpecialOfferController::SpecialOfferType;
using Origin = SpecialOfferController::SpecialOfferOrigin;
using VideoType = SpecialOfferRewardedVideoDialog::SpecialOfferRewardedVideoType;

// Compared with the started level's index, so index 4 is the first that can bring an ad.
constexpr int kLastLevelWithoutInterstitial = 3;
constexpr int kComparedProduct = 3;  // of the store's catalogue: its price is the one crossed out

void ShowBackupOffer(VideoType type) {
  // Set before the dialog is shown, so that the type is in place as it opens.
  SpecialOfferRewardedVideoDialog::rewardedVideoType = type;
  shell::ShowDialog(DialogIDs::SpecialOfferRewardedVideo);
}

}  // namespace

void LeaveDeclinedOffer() {
  const auto order = room::LevelOrder::instance;
  if (AdsManager::instance && order->startedLevelIndex > kLastLevelWithoutInterstitial) {
    AdsManager::instance->ShowInterstitial(AdsManager::Location::LevelComplete);
  }
  // Called with or without an ad, because the level order waits for it to move on.
  order->LevelCompletedDialogClosed();
}

REGISTER(PackOfferDialog) { OPERATIONS(BuyButton, EscapeButton, CloseSpecialOfferDialog); }

void PackOfferDialog::Awake() {
  shell::ListenToBackKey(this, [this] { EscapeButton(); });
}

void PackOfferDialog::OnEnable() {
  SpecialOfferController::instance->CountDialogShown(isStarter ? OfferType::StarterPack : OfferType::StandardPack);
}

void PackOfferDialog::Buy(const Shared<SpecialOfferItem>& item) {
  // A press on an inactive pack does nothing.
  if (item->active) EconomyManager::instance->PurchaseItem(item);
}

void PackOfferDialog::BuyButton() {
  const auto offers = SpecialOfferController::instance;
  Buy(isStarter ? offers->starterPack : offers->standard_pack);
}

void PackOfferDialog::CloseSpecialOfferDialog() {
  SpecialOfferController& offers = *SpecialOfferController::instance;
  const Origin origin = offers.specialOfferOrigin;
  // The first close sets the origin to Default, so a second press ends here and cannot lead on
  // twice.
  if (origin == Origin::Shop || origin == Origin::Default) return;
  offers.specialOfferOrigin = Origin::Default;
  shell::CloseDialog(isStarter ? DialogIDs::SpecialOfferStarterDialog : DialogIDs::SpecialOfferDialog);
  // Leaves before the backup offer is activated, so closing from the menu does not bring it up.
  if (origin == Origin::MainMenu) return shell::ShowDialog(DialogIDs::MainMenu);

  // Must come before the readiness checks below. After a finished level either pack activates the
  // backup offer; elsewhere the standard pack does and the starter pack does not.
  if (origin == Origin::LevelDone || !isStarter) offers.ActivateSpecialOffer(OfferType::BckupOffer);
  if (origin == Origin::LevelDone) {
    // One of the two has to happen here, since the finished level still needs its next step.
    offers.IsBackupOfferReady() ? ShowBackupOffer(VideoType::Backup_offer_Level_Done) : LeaveDeclinedOffer();
  } else if (!*room::Constants::show_backup_dialog_only_on_level_done && offers.IsBackupOfferReady()) {
    ShowBackupOffer(VideoType::Backup_offer_GamePlay);
  }
}

REGISTER(SpecialOfferDialog) {
  type.Base<PackOfferDialog>();
  FIELDS(oldPriceText, newPriceText, rewardText_money);
}

void SpecialOfferDialog::OnEnable() {
  // The base call counts the showing, so it has to stay in this override.
  PackOfferDialog::OnEnable();
  const auto pack = SpecialOfferController::instance->standard_pack;
  // The first reward is taken as the money, and a pack without rewards shows 0.
  rewardText_money->text = std::to_string(pack->rewards.empty() ? 0 : pack->rewards[0].amount);
  const auto store = MyIAPManager::instance;
  // Without an active pack or a store, the price labels keep the text they have.
  if (!pack->active || !store) return;
  // The catalogue needs at least four products for this index.
  oldPriceText->text = store->GetInappPrice(store->inApps[kComparedProduct]->inAppPurchaseKey);
  newPriceText->text = store->GetInappPrice(pack->inAppPurchaseKey);
}

REGISTER(SpecialOfferStarterPackDialog) {
  type.Base<PackOfferDialog>();
  OPERATIONS(Offer1_BuyButtonClicked, Offer2_BuyButtonClicked, Offer3_BuyButtonClicked);
}

REGISTER(PackLabels) { FIELDS(item, price, coins, hints, skips); }

void PackLabels::OnEnable() {
  const OfferAmounts amounts(item->rewards);
  price->text = item->priceText;
  for (const auto& [label, amount] :
       {std::pair(coins, amounts.coins), {hints, amounts.hints}, {skips, amounts.skips}}) {
    label->text = std::to_string(amount);
    // A pack of 500 coins and no hints shows the coins and hides the hints label together with its
    // box.
    label->node().Parent()->SetActive(amount > 0);
  }
}

}  // namespace meta
