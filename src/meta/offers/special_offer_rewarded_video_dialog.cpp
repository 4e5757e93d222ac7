/*
 * Runs an offer that is paid for by watching a video. The opener sets `rewardedVideoType` first;
 * OnEnable then picks the layout that fits the rewards, and a watched video sends the prizes
 * flying before they are credited. `stage` guards each step: it goes from Offering through Flying
 * and Paid to Closed, or straight from Offering to Closed on a cancel. The layout component fills
 * in the amounts, starts the flights and reports back through `instance`.
 */
#include "meta/offers/special_offer_rewarded_video_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/offer_amounts.h"
#include "meta/offers/pack_offer_dialogs.h"
#include "meta/rewards/reward_flight.h"
#include "platform/text/text.h"
#include "room/levels/level_order.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using Design = SpecialOfferRewardedVideoDialog::SpecOfferRVDialogDesign;
using Origin = SpecialOfferController::SpecialOfferOrigin;
using enum SpecialOfferRewardedVideoDialog::SpecialOfferRewardedVideoType;

constexpr float kVideoPauseAfterPrize = 0.5f;

Design DesignFor(const OfferAmounts& amounts) {
  using enum Design;
  // The index is a sum of 4 for coins, 2 for hints and 1 for skips, and the table must keep that
  // order. Coins with skips give 4 + 1 = 5, CoinsSkips; no reward at all gives 0, Default. Coins2
  // is not in the table, so it is not chosen here.
  constexpr Design kByMix[] = {Default, Skips, Hints, HintsSkips, Coins, CoinsSkips, CoinsHints, CoinsHintsSkips};
  return kByMix[(amounts.coins > 0) * 4 + (amounts.hints > 0) * 2 + (amounts.skips > 0)];
}

void PlayClick() {
  if (const auto sounds = shell::SoundManager::instance) sounds->PlaySound(shell::SoundItem::ButtonRegular);
}

// A layout may leave out parts it has no use for, so an unset reference is passed over.
void Show(Ref<Node> part, bool shown) {
  if (part) part->SetActive(shown);
}

// Each label is written even for 0; only the picture is hidden then. The same number goes to the
// still label and the flying one.
void ShowAmount(int amount, Ref<Node> picture, std::initializer_list<Ref<Text>> labels) {
  Show(picture, amount > 0);
  for (const Ref<Text>& label : labels) {
    if (label) label->text = std::to_string(amount);
  }
}

}  // namespace

REGISTER(SpecialOfferRewardedVideoDialog) {
  FIELDS(specialOfferRVDesigns);
  OPERATIONS(WatchVideoButtonClicked, FinishedRewardAnimation, CancelButtonClick, BackButton, CloseDialog,
             LocalizedDescriptionText);
}

Shared<SpecialOfferItem> SpecialOfferRewardedVideoDialog::Offer() {
  const auto offers = SpecialOfferController::instance;
  // Both backup types share one record; they differ only in what Leave does afterwards.
  return *rewardedVideoType == Non_watchers ? offers->s_offer_rv_non_watchers : offers->bckup_rv_offer;
}

void SpecialOfferRewardedVideoDialog::Awake() {
  instance = this;
  shell::ListenToBackKey(this, [this] { BackButton(); });
}

void SpecialOfferRewardedVideoDialog::OnEnable() {
  stage = Stage::Offering;
  const OfferAmounts amounts(Offer()->rewards);
  current = DesignFor(amounts);
  for (const auto& layout : specialOfferRVDesigns) {
    if (layout->design == current) layout->Fill(amounts);
    layout->node().SetActive(layout->design == current);
  }
}

void SpecialOfferRewardedVideoDialog::OnDisable() {
  // A video that reports back after this is credited directly by RewardedVideoWatched.
  stage = Stage::Closed;
  // Offer() goes through the controller, which is not touched while the game quits.
  if (!IsQuitting()) Offer()->active = false;
}

// With 3 hints and 200 coins, "[a] hints, [c] coins" becomes "3 hints, 200 coins". The markers are
// overwritten in the label itself, so its text must be set afresh before other amounts can be
// filled in.
void SpecialOfferRewardedVideoDialog::LocalizedDescriptionText(Ref<Node> label) const {
  const OfferAmounts amounts(Offer()->rewards);
  std::string& text = label->Get<Text>()->text;
  text = ReplaceAll(text, "[a]", std::to_string(amounts.hints));
  text = ReplaceAll(text, "[b]", std::to_string(amounts.skips));
  text = ReplaceAll(text, "[c]", std::to_string(amounts.coins));
}

void SpecialOfferRewardedVideoDialog::WatchVideoButtonClicked() {
  if (stage != Stage::Offering) return;
  PlayClick();
  // The stage stays Offering until the video has been watched, so without a reward the player can
  // still try again or cancel.
  EconomyManager::instance->PurchaseItem(Offer());
}

void SpecialOfferRewardedVideoDialog::RewardedVideoWatched(Shared<PurchasableItem> item) {
  // A dialog that was closed just as its video began has no flight, but the prize is owed.
  if (stage == Stage::Closed) return EconomyManager::instance->ItemPurchased(item);
  // A second report during the flight or after the payment is dropped, so one showing does not pay
  // twice.
  if (stage != Stage::Offering) return;
  stage = Stage::Flying;
  // Kept because the credit waits for the end of the flight.
  tempItem = std::move(item);
  bool flying = false;
  for (const auto& layout : specialOfferRVDesigns) {
    if (layout->design == current) flying |= layout->StartRewardAnimation();
  }
  // With nothing in the air no flight would report its end, and the dialog would stay in Flying,
  // where it cannot be closed.
  if (!flying) FinishedRewardAnimation();
}

void SpecialOfferRewardedVideoDialog::FinishedRewardAnimation() {
  // Several flights may end one after another; the first moves the stage to Paid, and the rest are
  // ignored.
  if (stage == Stage::Flying) StartRoutine(PayAndLeave());
}

Routine SpecialOfferRewardedVideoDialog::PayAndLeave() {
  stage = Stage::Paid;
  // Credited before the pause, so closing during it does not cost the prize.
  EconomyManager::instance->ItemPurchased(tempItem);
  co_await Seconds(kVideoPauseAfterPrize);
  Leave();
}

void SpecialOfferRewardedVideoDialog::CancelButtonClick() {
  PlayClick();
  CloseDialog();
}

void SpecialOfferRewardedVideoDialog::CloseDialog() {
  // Once the video has been watched, the cancel button and the back key do nothing; PayAndLeave
  // closes the dialog.
  if (stage == Stage::Offering) Leave();
}

void SpecialOfferRewardedVideoDialog::Leave() {
  // Stage, origin and type are read before the dialog closes, because OnDisable sets the stage to
  // Closed as well and the payment could no longer be told from a refusal.
  const bool paid = std::exchange(stage, Stage::Closed) == Stage::Paid;
  const Origin origin = std::exchange(SpecialOfferController::instance->specialOfferOrigin, Origin::Default);
  const auto type = *rewardedVideoType;
  shell::CloseDialog(shell::DialogIDs::SpecialOfferRewardedVideo);
  // A declined backup offer after a level leaves by way of LeaveDeclinedOffer. A paid one goes on
  // to the level order, as does a non-watchers offer opened after a level, paid or not. A backup
  // offer during play needs no further step.
  if (type == Backup_offer_Level_Done && !paid) return LeaveDeclinedOffer();
  if (type == Backup_offer_Level_Done || (type == Non_watchers && origin == Origin::LevelDone)) {
    room::LevelOrder::instance->LevelCompletedDialogClosed();
  }
}

REGISTER(SpecialOfferRVDialogDesign) {
  FIELDS(design, CoinsRewardAmount, HintsRewardAmount, SkipsRewardAmount, CoinsReward, HintsReward, SkipsReward,
         rewardAnimation, rewardAnimationHints, rewardAnimationSkips, rewardAnimationTextMeshPro,
         rewardAnimationTextMeshProHints, rewardAnimationTextMeshProSkips, rewardAnimationClickBlocker,
         dialogDesignToFadeOnRewardAnimation, rewardToDisappeareFromDialog);
  OPERATIONS(FinishedRewardAnimation);
}

void SpecialOfferRVDialogDesign::OnEnable() {
  Show(rewardAnimationClickBlocker, false);
  HideFlights();
}

void SpecialOfferRVDialogDesign::HideFlights() {
  for (const auto& flight : {rewardAnimation, rewardAnimationHints, rewardAnimationSkips}) Show(flight, false);
}

void SpecialOfferRVDialogDesign::Fill(const OfferAmounts& amounts) {
  ShowAmount(amounts.coins, CoinsReward, {CoinsRewardAmount, rewardAnimationTextMeshPro});
  ShowAmount(amounts.hints, HintsReward, {HintsRewardAmount, rewardAnimationTextMeshProHints});
  ShowAmount(amounts.skips, SkipsReward, {SkipsRewardAmount, rewardAnimationTextMeshProSkips});
}

bool SpecialOfferRVDialogDesign::StartRewardAnimation() {
  bool flying = false;
  for (const auto& [picture, flight] : {std::pair(CoinsReward, rewardAnimation),
                                        {HintsReward, rewardAnimationHints},
                                        {SkipsReward, rewardAnimationSkips}}) {
    // Fill has hidden the pictures of rewards with amount 0, so an active picture marks a reward
    // that is really on offer.
    if (!picture || !picture->IsActive() || !flight) continue;
    LaunchRewardFlight(flight);
    flying = true;
    // Hidden only after its own check above, which needs the picture to be active.
    if (rewardToDisappeareFromDialog) picture->SetActive(false);
  }
  if (rewardToDisappeareFromDialog) FadeForRewardFlight(dialogDesignToFadeOnRewardAnimation);
  Show(rewardAnimationClickBlocker, true);
  return flying;
}

}  // namespace meta
