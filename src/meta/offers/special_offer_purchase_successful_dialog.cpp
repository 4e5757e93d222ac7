/*
 * Presents a bought pack, credits it and then sends the player on. OnEnable takes the origin and
 * the pack, CollectReward launches the reward flights, and FinishedRewardAnimation leads to
 * PayAndLeave, which credits the pack and closes the dialog. What follows the closing is decided
 * in OnDisable from the origin flags. `collecting` lets one collection through, and `pack` is
 * emptied as it is credited.
 */
#include "meta/offers/special_offer_purchase_successful_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/offer_amounts.h"
#include "meta/rewards/reward_flight.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/visuals/blur_renderer.h"

namespace meta {
namespace {

using shell::DialogIDs;
using Origin = SpecialOfferController::SpecialOfferOrigin;

// One index means the same reward in `parts`, `rewardTexts`, Flights() and the two arrays of
// LayOutRewards, so a change of order has to be made in all of them.
constexpr int kParts = 4;
constexpr float kPauseAfterPrize = 0.5f;

}  // namespace

REGISTER(SpecialOfferPurchaseSuccessfulDialog) {
  FIELDS(multirewardsHolder, moneyrewardsHolder, balancesHolder, continueButton, rewardAnimation, rewardAnimationHints,
         rewardAnimationSkips, rewardAnimationOnlyCash, rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints,
         rewardAnimationTextMeshProSkips, rewardAnimationTextMeshProOnlyCash, rewardAnimationClickBlocker,
         dialogDesignToFadeOnRewardAnimation, rewardToDisappeareFromDialog, parts, rewardTexts);
  OPERATIONS(CollectReward, CloseDialog, FinishedRewardAnimation);
  type.Require("it needs four parts and four texts", [](const SpecialOfferPurchaseSuccessfulDialog& dialog) {
    return dialog.parts.Count() == kParts && dialog.rewardTexts.Count() == kParts;
  });
}

List<Ref<Node>> SpecialOfferPurchaseSuccessfulDialog::Flights() const {
  return {rewardAnimation, rewardAnimationHints, rewardAnimationSkips, rewardAnimationOnlyCash};
}

void SpecialOfferPurchaseSuccessfulDialog::Awake() {
  shell::ListenToBackKey(this, [this] { CloseDialog(); });
}

void SpecialOfferPurchaseSuccessfulDialog::OnEnable() {
  // Taking the origin resets it, so a later dialog opened without one does not inherit this one.
  // Default leaves all three flags false.
  const Origin origin = std::exchange(SpecialOfferController::instance->specialOfferOrigin, Origin::Default);
  fromLevelDone = origin == Origin::LevelDone;
  fromMainMenu = origin == Origin::MainMenu;
  fromShop = origin == Origin::Shop;
  rewardAnimationClickBlocker->SetActive(false);
  for (const Ref<Node>& flight : Flights()) flight->SetActive(false);

  pack = *room::Constants::specialOfferItemStatic;
  // With no pack there is nothing to collect: starting as true makes CollectReward ignore the
  // button and the back key while the dialog closes.
  collecting = !pack;
  pack ? LayOutRewards() : shell::CloseDialog(DialogIDs::SpecialOfferPurchaseSuccessfull);
}

void SpecialOfferPurchaseSuccessfulDialog::LayOutRewards() {
  const OfferAmounts amounts(pack->rewards);
  // The one-reward layout can only show coins.
  const bool onlyCoins = pack->rewards.Count() == 1 && amounts.coins > 0;
  multirewardsHolder->SetActive(!onlyCoins);
  moneyrewardsHolder->SetActive(onlyCoins);
  for (const Ref<Node>& balance : balancesHolder->Children()) {
    // The shop shows no balances here. Elsewhere a coins-only pack shows just child 0, and other
    // packs show every balance.
    balance->SetActive(!fromShop && (!onlyCoins || balance->SiblingIndex() == 0));
  }

  // Coins appear twice, at index 0 for the layout with several rewards and at index 3 for the
  // one-reward layout. A single reward of 500 coins gives {500, 0, 0, 500}, and the holders above
  // decide which of the two is seen.
  const int shown[kParts] = {amounts.coins, amounts.hints, amounts.skips, amounts.coins};
  const Ref<Text> flyingTexts[kParts] = {rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints,
                                         rewardAnimationTextMeshProSkips, rewardAnimationTextMeshProOnlyCash};
  for (int i = 0; i < kParts; ++i) {
    parts[i]->SetActive(shown[i] > 0);
    rewardTexts[i]->text = flyingTexts[i]->text = std::to_string(shown[i]);
  }
}

void SpecialOfferPurchaseSuccessfulDialog::CollectReward() {
  // The button and the back key both end up here, so a second press during the flights does
  // nothing.
  if (std::exchange(collecting, true)) return;
  // These cases pay at once, without flights. With no active part no flight would start, and
  // nothing would report an end to wait for.
  if (fromShop || !parts.Any([](const Ref<Node>& part) { return part->IsActive(); })) {
    StartRoutine(PayAndLeave(0));
    return;
  }

  for (int i = 0; i < kParts; ++i) {
    if (parts[i]->IsActive()) LaunchRewardFlight(Flights()[i]);
  }
  // The holders are hidden only after the loop has read which parts are active.
  if (rewardToDisappeareFromDialog) {
    multirewardsHolder->SetActive(false);
    moneyrewardsHolder->SetActive(false);
    FadeForRewardFlight(dialogDesignToFadeOnRewardAnimation);
    FadeForRewardFlight(continueButton);
  }
  rewardAnimationClickBlocker->SetActive(true);
}

void SpecialOfferPurchaseSuccessfulDialog::FinishedRewardAnimation() {
  // Several flights may report their end. The first leads to the credit, which empties `pack`, and
  // later reports find nothing to pay.
  if (pack) StartRoutine(PayAndLeave(kPauseAfterPrize));
}

Routine SpecialOfferPurchaseSuccessfulDialog::PayAndLeave(float pause) {
  // The credit comes before the pause, so it does not depend on the dialog staying open that long.
  EconomyManager::instance->AddToInventorySpecialOffer(std::exchange(pack, nullptr));
  if (pause > 0) co_await Seconds(pause);
  shell::CloseDialog(DialogIDs::SpecialOfferPurchaseSuccessfull);
}

void SpecialOfferPurchaseSuccessfulDialog::OnDisable() {
  if (IsQuitting()) return;
  for (const Ref<Node>& flight : Flights()) flight->SetActive(false);
  // A pack from the shop, or one that the store delivered at the start, leaves a blurred screen behind it.
  const auto hub = shell::UIManager::instance;
  const auto blur = toolkit::BlurRenderer::instance;
  if (blur && !fromShop && !hub->IsOpen(DialogIDs::MainMenu)) blur->HideBlur();
  // Both flags come from one origin, so at most one of these steps runs. After a purchase in the
  // shop or without an origin, neither does.
  if (fromLevelDone) room::LevelOrder::instance->LevelCompletedDialogClosed();
  if (fromMainMenu) shell::ShowDialog(DialogIDs::MainMenu);
}

}  // namespace meta
