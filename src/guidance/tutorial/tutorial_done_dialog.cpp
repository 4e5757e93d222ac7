/*
 * Shows the reward for finishing the tutorial, lets the player send it flying and then pays it
 * out. A stage moves from offered to flying on the continue tap, and to granted when the flight
 * reports its end; the payout routine then grants, waits a moment and closes the dialog. Alongside
 * this runs a delayed login to game services, which disabling the dialog brings forward if it has
 * not begun.
 */
#include "guidance/tutorial/tutorial_done_dialog.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/economy/rewardable_item.h"
#include "meta/rewards/reward_flight.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/mixer_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

using services::GameServicesController;
using shell::MixerController;
using shell::SoundItem;
using shell::SoundManager;

// A reward's item type, cast to a number, indexes both the parts and the texts, so these kinds
// must be the numbers 0 to 2 in the order of those lists.
constexpr int kShownKinds = 3;  // coins, hints and skips
constexpr int kLeastHints = 2;
constexpr float kFanfareSeconds = 3.5f;
constexpr float kLogInDelay = 4;
constexpr float kCloseDelay = 1.15f;

}  // namespace

REGISTER(TutorialDoneDialog) {
  FIELDS(tutorialRewardItem, wonAnimation, parts, rewardTexts, rewardAnimation, rewardAnimationTextMeshPro,
         rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation, continueBtn, rewardToDisappeareFromDialog);
  OPERATIONS(ContinueButtonClicked, FinishedRewardAnimation, CloseDialog);
  type.Require("coins, hints and skips each need a part and a text", [](const TutorialDoneDialog& self) {
    return self.parts.Count() >= kShownKinds && self.rewardTexts.Count() >= kShownKinds;
  });
}

void TutorialDoneDialog::Awake() {
  shell::ListenToBackKey(this, [this] { ContinueButtonClicked(); });
}

void TutorialDoneDialog::OnEnable() {
  stage = Stage::Offered;
  if (wonAnimation) wonAnimation->SetActive(true);
  SoundManager::instance->PlaySound(SoundItem::Level_Win);
  SoundManager::instance->StopCountdown();
  room::Constants::tutorialActive = false;
  ShowReward();
  MixerController::instance->BlockMusicForSeconds(kFanfareSeconds);
  CallAfter(kLogInDelay, [this] { LogInToGameServices(); });
  rewardAnimation->SetActive(false);
  rewardAnimationClickBlocker->SetActive(false);
}

void TutorialDoneDialog::OnDisable() {
  if (IsQuitting()) return;
  rewardAnimation->SetActive(false);
  MixerController::instance->LevelDoneActive(false);
  // Closing within the first 4 seconds comes before the delayed login. The pending call is
  // cancelled so that it cannot run as well, and the login starts here instead.
  if (!logInStarted) {
    CancelAllCalls();
    LogInToGameServices();
  } else if (GameServicesController::instance) {
    GameServicesController::instance->TutorialCompleted();
  }
}

void TutorialDoneDialog::ShowReward() {
  for (const auto& part : parts) part->SetActive(false);
  for (const auto& reward : tutorialRewardItem->rewards) {
    const int kind = static_cast<int>(reward.itemType);
    // Other kinds have no part to light, so the dialog leaves them out; RewardItem is still handed
    // the whole reward.
    if (kind >= kShownKinds) continue;
    rewardTexts[kind]->text = std::to_string(reward.amount);
    parts[kind]->SetActive(true);
    if (reward.itemType == meta::RewardableItem::OneReward::ItemType::Coins) {
      rewardAnimationTextMeshPro->text = rewardTexts[kind]->text;
    }
  }
}

void TutorialDoneDialog::ContinueButtonClicked() {
  // The first tap or back key moves the stage on, so a repeat cannot launch a second flight.
  if (stage != Stage::Offered) return;
  stage = Stage::Flying;
  SoundManager::instance->PlaySound(SoundItem::ButtonRegular);
  meta::LaunchRewardFlight(rewardAnimation);
  if (rewardToDisappeareFromDialog) {
    for (const auto& part : parts) part->SetActive(false);
    meta::FadeForRewardFlight(dialogDesignToFadeOnRewardAnimation);
    meta::FadeForRewardFlight(continueBtn);
  }
  rewardAnimationClickBlocker->SetActive(true);
}

void TutorialDoneDialog::FinishedRewardAnimation() {
  // The exchange returns the stage before this call, so a repeated report finds Granted and cannot
  // pay the reward twice.
  if (std::exchange(stage, Stage::Granted) != Stage::Granted) StartRoutine(GrantAndClose());
}

Routine TutorialDoneDialog::GrantAndClose() {
  const auto economy = meta::EconomyManager::instance;
  economy->RewardItem(tutorialRewardItem);
  // The floor applies after the reward: a balance of 1 becomes 2, while 5 stays as it is and needs
  // no refresh.
  if (economy->inventory->hintsBalance < kLeastHints) {
    economy->inventory->hintsBalance = kLeastHints;
    economy->RefreshInventoryAfterSave();
  }
  co_await Seconds(kCloseDelay);
  CloseDialog();
}

void TutorialDoneDialog::CloseDialog() {
  if (TutorialController::instance) TutorialController::instance->TutorialCompletedClicked();
  shell::CloseDialog(shell::DialogIDs::TutorialCompleteDialog);
  room::LevelOrder::instance->LevelCompletedDialogClosed();
}

void TutorialDoneDialog::LogInToGameServices() {
  logInStarted = true;
  if (GameServicesController::instance) GameServicesController::instance->Initialize(false);
}

}  // namespace guidance
