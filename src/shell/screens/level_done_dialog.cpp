/*
 * Shows how a level ended, pays its reward and leads on. OnEnable takes over the outcome and
 * chooses between the layout with a video offer and the one without. Pressing on only launches the
 * reward flight; the payment comes with FinishedRewardAnimation, which pays, pauses and closes the
 * dialog. A DoubleReward before that point makes the payment larger.
 */
#include "shell/screens/level_done_dialog.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/economy/rewardable_item.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/rewards/reward_flight.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/after_level.h"
#include "shell/screens/help_dialog.h"

namespace shell {
namespace {

using guidance::TutorialController;
using meta::SpecialOfferController;
using room::Constants;
using room::LevelOrder;
using services::AdsManager;

// Seconds.
constexpr float kCountStep = 0.05f;
constexpr float kPauseAfterReplay = 0.1f, kPauseAfterReward = 0.5f, kPauseAfterDoubledReward = 0.8f;

bool TutorialRunning() { return TutorialController::instance && TutorialController::IsTutorialActive(); }

void Play(SoundItem sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

}  // namespace

REGISTER(LevelDoneDialog) {
  FIELDS(levelDoneTextMeshPro, levelSkippedTextMeshPro, playNextBtn, extrasBtn, contunueBtn, dialogWithAd,
         dialogWhithoutAd, rewardTextMeshPro, rewardTextMeshProWithoutAd, rewardAnimationTextMeshPro, rewardItem,
         rewardItemSkipped, catSpineAnim, wonAnimation, rewardAnimation, rewardAnimationClickBlocker,
         dialogDesignToFadeOnRewardAnimation, rewardToDisappeareFromDialog);
  OPERATIONS(PlayNextButtonClicked, ExtraButtonClicked, DoubleReward, FinishedRewardAnimation,
             ActivateRewardedVideoButton);
  // Reward and AssignPrize read rewards[0] without looking, so neither record may be empty.
  type.Require("both records need a reward", [](const LevelDoneDialog& dialog) {
    const auto pays = [](const auto& record) { return record && !record->rewards.empty(); };
    return pays(dialog.rewardItem) && pays(dialog.rewardItemSkipped);
  });
}

void LevelDoneDialog::Awake() {
  instance = this;
  // Both buttons share one handler, since ActivateRewardedVideoButton shows one or the other
  // depending on the layout.
  playNextBtn->onClick.Add(this, &LevelDoneDialog::PlayNextButtonClicked);
  contunueBtn->onClick.Add(this, &LevelDoneDialog::PlayNextButtonClicked);
  extrasBtn->onClick.Add(this, &LevelDoneDialog::ExtraButtonClicked);
}

void LevelDoneDialog::OnEnable() {
  Play(SoundItem::Level_Win);
  if (SoundManager::instance) SoundManager::instance->StopCountdown();
  if (HelpDialog::instance && HelpDialog::instance->node().IsActive()) shell::CloseDialog(DialogIDs::HelpDialog);
  PrepareAdvertsAfterLevel(AdsManager::Location::LevelEnd);

  // Copied at each showing, and before CanOfferVideo and ShowOutcome, which read the copy. The
  // reward and the closing pause then stay with this outcome even if levelDoneState changes
  // meanwhile.
  currentLevelDoneState = *levelDoneState;
  rewardDoubled = false;
  if (TutorialController::instance) TutorialController::instance->StepFromReaction("win_dialog_imp");
  ActivateRewardedVideoButton(CanOfferVideo());
  rewardAnimation->SetActive(false);
  rewardAnimationClickBlocker->SetActive(false);
  ShowOutcome();
  LevelOrder::instance->FinishTutorialIfOver();
}

void LevelDoneDialog::OnDisable() {
  if (rewardAnimation) rewardAnimation->SetActive(false);
}

// A running tutorial, a live-ops dialog or a special offer that is due each rule the video out,
// and so does a skipped level. Without an ads manager there is no offer.
bool LevelDoneDialog::CanOfferVideo() const {
  if (TutorialRunning() || *Constants::showLiveOpsFinishedDialog) return false;
  const auto offers = SpecialOfferController::instance;
  if (offers && offers->ShouldShowSpecialOfferDialogOnLevelDone()) return false;
  if (currentLevelDoneState == LevelDoneState::Skipped) return false;
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(AdsManager::Location::LevelEnd);
}

void LevelDoneDialog::ActivateRewardedVideoButton(bool offerVideo) {
  extrasBtn->node().SetActive(offerVideo);
  playNextBtn->node().SetActive(offerVideo);
  dialogWithAd->SetActive(offerVideo);
  contunueBtn->node().SetActive(!offerVideo);
  dialogWhithoutAd->SetActive(!offerVideo);
}

// Any state but Skipped gets the winning look. All three reward texts are set, so the amount is
// right in either layout and in the flight.
void LevelDoneDialog::ShowOutcome() {
  const bool won = currentLevelDoneState != LevelDoneState::Skipped;
  catSpineAnim->Parent()->SetActive(won);
  wonAnimation->SetActive(won);
  levelDoneTextMeshPro->node().SetActive(won);
  levelSkippedTextMeshPro->node().SetActive(!won);
  rewardTextMeshPro->text = rewardTextMeshProWithoutAd->text = rewardAnimationTextMeshPro->text =
      std::to_string(Reward());
}

// Only a first win uses rewardItem. A state that is neither FirstTime nor Skipped shows the
// winning look but pays from rewardItemSkipped.
const Shared<meta::RewardableItem>& LevelDoneDialog::RecordInUse() const {
  return currentLevelDoneState == LevelDoneState::FirstTime ? rewardItem : rewardItemSkipped;
}

int LevelDoneDialog::Reward() const { return RecordInUse()->rewards[0].amount; }

void LevelDoneDialog::ExtraButtonClicked() {
  Play(SoundItem::ButtonRegular);
  AdsManager::instance->PlayVideoForItem({}, AdsManager::Location::LevelEnd);
}

// Only the flag and the display change here; AssignPrize reads the flag when it pays. A count
// under way is stopped first, so that two routines never write the same texts.
void LevelDoneDialog::DoubleReward() {
  rewardDoubled = true;
  extrasBtn->node().SetActive(false);
  playNextBtn->node().SetActive(false);
  contunueBtn->node().SetActive(true);
  countUpCoroutine.Stop();
  countUpCoroutine = StartRoutine(CountUp());
}

// A reward of 3 shows 4, 5 and 6, then stops because 6 < 6 fails. Reward() stays 3 throughout, as
// the record is not touched. One step per unit makes the time grow with the reward: 20 takes about
// a second.
Routine LevelDoneDialog::CountUp() {
  for (int shown = Reward(); shown < 2 * Reward();) {
    co_await RealSeconds(kCountStep);
    rewardTextMeshPro->text = rewardAnimationTextMeshPro->text = std::to_string(++shown);
  }
}

void LevelDoneDialog::PlayNextButtonClicked() {
  Play(SoundItem::ButtonRegular);
  meta::LaunchRewardFlight(rewardAnimation);
  if (rewardToDisappeareFromDialog) FadeAway();
  // Stays up until the next OnEnable, to keep further presses from launching the flight again.
  rewardAnimationClickBlocker->SetActive(true);
}

// Both layouts go at once, whichever is in use, while the listed parts are handed over to fade.
void LevelDoneDialog::FadeAway() {
  dialogWhithoutAd->SetActive(false);
  dialogWithAd->SetActive(false);
  for (const Ref<Node>& part : List<Ref<Node>>{dialogDesignToFadeOnRewardAnimation, playNextBtn->node(),
                                               extrasBtn->node(), contunueBtn->node()}) {
    meta::FadeForRewardFlight(part);
  }
}

void LevelDoneDialog::FinishedRewardAnimation() { StartRoutine(PayAndLeave()); }

// Pays before the pause, so the prize does not depend on the wait. The pause is 0.8 seconds after
// a doubled first win, 0.5 after a plain one and 0.1 for any other outcome.
Routine LevelDoneDialog::PayAndLeave() {
  AssignPrize();
  const float afterFirstWin = rewardDoubled ? kPauseAfterDoubledReward : kPauseAfterReward;
  co_await Seconds(currentLevelDoneState == LevelDoneState::FirstTime ? afterFirstWin : kPauseAfterReplay);
  CloseDialog();
}

void LevelDoneDialog::AssignPrize() {
  countUpCoroutine.Stop();
  const auto prize = MakeShared<meta::RewardableItem>(*RecordInUse());  // the record itself is never doubled
  // Doubles the first reward only; further ones in the record are paid as they stand. A 3 becomes
  // 6, the total CountUp heads for, even if the count was cut short.
  if (rewardDoubled) prize->rewards[0].amount *= 2;
  meta::EconomyManager::instance->RewardItem(prize);
}

// A true result from FinishTutorialIfOver ends the method with nothing closed here. While the
// tutorial runs, the dialog closes before the announcement and LevelOrder takes over. Otherwise
// the announcement comes first, and LeadOnFromLevel gets a flag that is false after a doubled
// reward.
void LevelDoneDialog::CloseDialog() {
  const Ref<LevelOrder> order = LevelOrder::instance;
  if (order->FinishTutorialIfOver()) return;
  if (TutorialRunning()) {
    shell::CloseDialog(DialogIDs::LevelDone);
    AnnounceWinDialogClosed();
    return order->LevelCompletedDialogClosed();
  }

  AnnounceWinDialogClosed();
  LeadOnFromLevel(DialogIDs::LevelDone, !rewardDoubled);
}

}  // namespace shell
