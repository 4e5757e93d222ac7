/*
 * Runs the collecting of a prize from a shared static item to the inventory. Enabling a dialog
 * resets it and shows the first reward; the button or the back key then starts the flight and
 * locks out further input. `FinishedRewardAnimation` starts the coroutine that grants the item,
 * pauses, and calls the `CloseDialog` of the derived dialog, which decides where the player goes
 * next.
 */
#include "meta/rewards/reward_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/rewards/reward_flight.h"
#include "meta/wheel/spin_the_wheel_controller.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "room/constants.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/visuals/blur_renderer.h"

namespace meta {
namespace {

using room::Constants;
using shell::DialogIDs;

constexpr float kPauseAfterGrant = 1;
// Equals no index, so `ShowOnlyChild` hides every child.
constexpr int kNoChild = -1;

void ShowOnlyChild(const Node& holder, int index) {
  for (int i = 0; i < holder.ChildCount(); ++i) holder.Child(i)->SetActive(i == index);
}

}  // namespace

// The item must hold at least one reward. The result indexes arrays of three, which is why a type
// past Skips is reported.
int PictureIndexOf(const RewardableItem& item) {
  const auto type = item.rewards[0].itemType;
  const int index = static_cast<int>(type);
  if (index < 0 || type > RewardableItem::OneReward::ItemType::Skips) {
    Fault(fmt::format("the reward of {} is out of range: {}", item.remoteConfigId, index));
  }
  return index;
}

REGISTER(RewardCollector) {
  FIELDS(rewardHolder, balancesHolder, rewardAmountText, continueButton, rewardAnimation, rewardAnimationHints,
         rewardAnimationSkips, rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints,
         rewardAnimationTextMeshProSkips, rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation,
         rewardToDisappeareFromDialog);
  OPERATIONS(BackButton, AnimateReward, FinishedRewardAnimation, CloseDialog);
}

void RewardCollector::Awake() {
  shell::ListenToBackKey(this, [this] { BackButton(); });
}

// Undoes what an earlier collection left behind: the `collecting` lock, the faded parts and the
// raised click blocker.
void RewardCollector::OnEnable() {
  shown = true;
  collecting = false;
  continueButton->SetActive(true);
  for (const Ref<Node>& part : {continueButton, dialogDesignToFadeOnRewardAnimation}) {
    part->Get<CanvasGroup>()->alpha = 1;
  }
  rewardAnimationClickBlocker->SetActive(false);
  item = *Constants::rewardableItemStatic;
  item ? SetUpReward() : shell::CloseDialog(id);
}

void RewardCollector::OnDisable() {
  shown = false;
  for (const Ref<Node>& flight : Flights()) {
    if (flight) flight->SetActive(false);
  }
}

void RewardCollector::SetUpReward() {
  const int picture = PictureIndexOf(*item);
  ShowOnlyChild(*rewardHolder, picture);
  ShowOnlyChild(*balancesHolder, picture);
  const Ref<Text> flying[] = {rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints,
                              rewardAnimationTextMeshProSkips};
  // The dialog and the flying copy must show the same number: 50 hints give picture 1, so "50"
  // goes to `rewardAmountText` and `rewardAnimationTextMeshProHints`.
  rewardAmountText->text = flying[picture]->text = std::to_string(item->rewards[0].amount);
}

void RewardCollector::BackButton() {
  // Tested here as well as in `AnimateReward`, so that a second press does not even make a sound.
  if (collecting) return;
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
  AnimateReward();
}

void RewardCollector::AnimateReward() {
  // `exchange` sets the lock and returns its old value, so a second call stops here. Without an
  // item the test ends early and the lock stays open.
  if (!item || std::exchange(collecting, true)) return;
  LaunchRewardFlight(Flights()[PictureIndexOf(*item)]);
  // With the flag off, the dialog stays in full view during the flight; the click blocker goes up
  // in both cases.
  if (rewardToDisappeareFromDialog) {
    ShowOnlyChild(*rewardHolder, kNoChild);
    rewardAmountText->text.clear();
    FadeForRewardFlight(dialogDesignToFadeOnRewardAnimation);
    FadeForRewardFlight(continueButton);
  }
  rewardAnimationClickBlocker->SetActive(true);
}

Routine RewardCollector::PrizeCoroutine() {
  // Granted before the pause, so the wait holds up the closing and not the reward.
  EconomyManager::instance->RewardItem(item);
  co_await Seconds(kPauseAfterGrant);
  CloseDialog();
}

REGISTER(RewardDialog) { type.Base<RewardCollector>(); }

void RewardDialog::CloseDialog() {
  shell::CloseDialog(DialogIDs::RewardDialog);
  // Reads and clears the flag in one step, so one notification's reward does not make a later
  // dialog hide the blur.
  if (!std::exchange(*Constants::notificationRewards, false)) return;
  if (const auto blur = toolkit::BlurRenderer::instance) blur->HideBlur();
}

REGISTER(DailyorSpinRewardDialog) { type.Base<RewardCollector>(); }

void DailyorSpinRewardDialog::CloseDialog() {
  const auto leaveWheelFor = [](DialogIDs next) {
    shell::CloseDialog(DialogIDs::SpinCollectRewardDialog);
    shell::CloseDialog(DialogIDs::SpinTheWheelDialog);
    shell::ShowDialog(next);
  };
  // Tested before the time lock, so a player who came from the battle pass returns there even if
  // the wheel is now locked.
  if (std::exchange(*Constants::spinTheWheelFromBattlePass, false)) {
    Constants::battlePassFromSpinTheWheel = true;
    return leaveWheelFor(*Constants::purchaseBattlePassOpenedFrom);
  }
  if (SpinTheWheelController::instance->wheelState == SpinTheWheelController::WheelState::TimeLocked) {
    Log("SHOWING MAIN MENU - DAILY SPIN REWARD");
    return leaveWheelFor(DialogIDs::MainMenu);
  }
  // The wheel can be spun again, so it stays open. If it is not open, the menu is shown before the
  // prize dialog closes.
  if (!shell::UIManager::instance->IsSpinTheWheelDialogActive()) shell::ShowDialog(DialogIDs::MainMenu);
  shell::CloseDialog(DialogIDs::SpinCollectRewardDialog);
}

}  // namespace meta
