/*
 * Shows the pass's row after a level and brings the marker to the newest cell, with an animated
 * unlocking the first time. OnEnable counts the level once, builds the row behind a blocking panel
 * and, after a short delay, has SetLevelProgress either start the animation or show its end state
 * at once. The panel holds back the back key until that is over. Continue then clears the counted
 * flag, which arms the dialog for the next level, and leads on.
 */
#include "meta/battle_pass/battlepass_level_done_dialog.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "meta/battle_pass/battle_pass_field.h"
#include "meta/live_ops/live_ops_controller.h"
#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "room/rules/single_level_controller.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/after_level.h"

namespace meta {
namespace {

using room::Constants;
using room::LevelOrder;
using shell::DialogIDs;
using LevelDoneState = shell::LevelDoneDialog::LevelDoneState;

// Seconds.
constexpr float kProgressDelay = 0.4f;
constexpr float kMarkerDelay = 1, kMarkerSeconds = 0.55f, kParticleSeconds = 2.5f;

/// The cell of the last level that has been passed.
int NewestCell() {
  // The active level is the one to play next, so the newest passed cell is one before it: active 5
  // gives 4. With 100 levels all finished the active index stays at 99, and 99 itself is the
  // answer.
  const LevelOrder& order = *LevelOrder::instance;
  const bool pastTheEnd = order.activeLevelIndex + 1 == order.finalLevels.Count() && *LevelOrder::allLevelsFinished;
  return pastTheEnd ? order.activeLevelIndex : order.activeLevelIndex - 1;
}

void AddLiveEventPoints() {
  const auto liveOps = LiveOpsController::instance;
  // Only the first event in the list is scored; without a controller or an event the score is left
  // alone.
  if (!liveOps || liveOps->liveOpsSettings->field.liveOpsList.empty()) return;
  const auto& level = *room::SingleLevelController::staticLevel;
  Constants::LiveOpsScore = level->GetLiveOpsPointsForCurrentLevel(liveOps->liveOpsSettings->field.liveOpsList[0]);
  liveOps->TryUpdateScore();
}

}  // namespace

REGISTER(BattlepassLevelDoneDialog) {
  type.Base<BattlePassDialog>();
  FIELDS(blockPanel, particlesObject);
  OPERATIONS(ContinueButtonClicked);
}

void BattlepassLevelDoneDialog::Awake() {
  BattlePassDialog::Awake();
  // The back key closes the dialog the one way it can close: on to what follows the level.
  shell::ListenToBackKey(this, [this] {
    // While the purchase dialog is open the key belongs to that dialog, which has its own handler.
    if (blockPanel->IsActiveSelf() || shell::UIManager::instance->IsOpen(DialogIDs::BuyBattlePassDialog)) return;
    ContinueButtonClicked();
  });
}

void BattlepassLevelDoneDialog::OnEnable() {
  // A return from the wheel enables the dialog again with the flag still up, so the level's points
  // and adverts are not handled twice.
  if (!std::exchange(levelCounted, true)) CountFinishedLevel();
  shell::CloseDialog(DialogIDs::HelpDialog);
  if (const auto games = services::GameServicesController::instance) games->AutoSave();

  blockPanel->SetActive(true);
  particlesObject->SetActive(false);
  SetUpRow();
  // Before an animated unlocking the marker waits one cell back: with cell 4 newest it starts on
  // 3.
  newLevelCompletedAnimator->SetPosition(MarkerPlace(NewestCell() - (IsUnlockAnimated() ? 1 : 0)));
  CallAfter(kProgressDelay, [this] { SetLevelProgress(); });
}

void BattlepassLevelDoneDialog::CountFinishedLevel() {
  completedTutorial = LevelOrder::IsTutorialOver();
  if (completedTutorial) guidance::TutorialController::instance->TutorialCompleted();
  shell::PrepareAdvertsAfterLevel(services::AdPlacementSettings::Location::BattlePass);
  AddLiveEventPoints();
}

// Cell 0 has no earlier cell for the marker to come from, so it is shown in its end state.
bool BattlepassLevelDoneDialog::IsUnlockAnimated() const {
  return *levelDoneState == LevelDoneState::FirstTime && NewestCell() != 0;
}

void BattlepassLevelDoneDialog::SetLevelProgress() {
  const int newest = NewestCell();
  if (IsUnlockAnimated()) {
    // Changed before the routine starts, so a later showing for the same level takes the plain
    // path instead of animating again.
    levelDoneState = LevelDoneState::NthTime;
    StartRoutine(AnimateUnlock(newest));
    return;
  }
  newLevelCompletedAnimator->SetPosition(MarkerPlace(newest));
  // Gives the cell by hand what the animated path reaches in time: a full glow here, then
  // uncovered rewards.
  Cell(newest).AnimationFinished();
  Cell(newest).UnlockRewards();
  blockPanel->SetActive(false);
}

Routine BattlepassLevelDoneDialog::AnimateUnlock(int cell) {
  newLevelCompletedAnimator->Get<Animator>()->SetTrigger("AnimateUnlock");
  Cell(cell).AnimateProgressToThis();
  if (const auto sounds = shell::SoundManager::instance) sounds->PlaySound(shell::SoundItem::Battle_Pass);
  co_await Seconds(kMarkerDelay);

  particlesObject->SetActive(true);
  // Both places are worked out anew at each step, so the marker keeps to its cells if the row
  // moves meanwhile.
  co_await Over(kMarkerSeconds, [this, cell](float t) {
    newLevelCompletedAnimator->SetPosition(Lerp(MarkerPlace(cell - 1), MarkerPlace(cell), t));
  });
  // The marker's 0.55 seconds count towards the particles' 2.5, which leaves 1.95 here. With the
  // first second's wait, the panel lifts after 3.55 seconds.
  co_await Seconds(kParticleSeconds - kMarkerSeconds);
  particlesObject->SetActive(false);
  blockPanel->SetActive(false);
}

void BattlepassLevelDoneDialog::ContinueButtonClicked() {
  const bool leaderboardWaits = *Constants::showLiveOpsFinishedDialog;
  // A second press finds the flag down and does nothing. While a finished event's dialog is due,
  // Continue also waits for a connection, and leaves the flag up so that it can be pressed again.
  if (!levelCounted || (leaderboardWaits && !Device::IsOnline())) return;
  levelCounted = false;
  if (leaderboardWaits || !completedTutorial) {
    return shell::LeadOnFromLevel(DialogIDs::LevelDoneBattlePass, !guidance::TutorialController::IsTutorialActive());
  }
  shell::CloseDialog(DialogIDs::BuyBattlePassDialog);
  shell::CloseDialog(DialogIDs::LevelDoneBattlePass);
  shell::ShowDialog(DialogIDs::TutorialCompleteDialog);
  shell::AnnounceWinDialogClosed();
}

}  // namespace meta
