// The half of `LevelOrder` that takes the player into and out of levels.

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "room/camera/camera_move_controller.h"
#include "room/constants.h"
#include "room/input/input_manager.h"
#include "room/inventory/asset_bar.h"
#include "room/levels/level_order.h"
#include "room/reactions/reaction_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "services/downloads/asset_management_controller.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/choose_level_dialog.h"
#include "shell/screens/level_done_dialog.h"
#include "shell/screens/loading_panel.h"
#include "toolkit/character/kx_character_helper.h"
#include "toolkit/character/kx_game_play_helper.h"

namespace room {
namespace {

using services::AssetManagementController;
using shell::CloseDialog;
using shell::DialogIDs;
using shell::ShowDialog;
using Origin = shell::LoadingPanel::LoadingOrigin;
using Loading = LevelManager::TypeOfLoading;

// Seconds.
constexpr float kFinishDelay = 0.1f;
constexpr float kDoneDialogDelay = 1;
constexpr float kNextLevelDelay = 0.2f;
constexpr float kAbandonDelay = 0.1f;
constexpr float kChosenLevelDelay = 1;
// Longer than kNextLevelDelay, so the final level has begun to load before the in-game menu
// closes.
constexpr float kCloseHudDelay = 1.2f;

constexpr int kHoldersBeforeIntro = 3;
constexpr const char* kLastTutorialLevel = "Location_06_01";

void ShowLoading(Origin origin) {
  if (const auto panel = shell::LoadingPanel::instance) panel->ShowLoading(origin);
}

void ReturnCamera() {
  if (CameraMoveController::instance) CameraMoveController::instance->ReturnToDefault();
}

void CloseZoomZones() {
  if (ZoomZoneController::instance) ZoomZoneController::instance->CloseAllZoomZones({}, true, true);
}

/// Lets go of the finger, the countdown and the selected item.
void StopPlay() {
  if (InputManager::instance) InputManager::instance->ForceRelease();
  shell::TimerController::timerStop->Raise();
  if (AssetBar::instance) AssetBar::instance->Deselect(false, true);
}

void LeaveRoom() {
  CloseZoomZones();
  StopPlay();
  ReturnCamera();
}

}  // namespace

// Makes a level the current one without loading it, which is left to ReplaceLevel. The index must
// be one that finalLevels has.
void LevelOrder::Hold(int index) {
  levelManager->singleLevel = finalLevels[index];
  levelManager->singleLevel->levelIndex = index;
}

void LevelOrder::ReplaceLevel(Loading typeOfLoading) {
  // Stopped first, so that a wait begun for the old level cannot play its intro over the new one.
  introWait.Stop();
  levelManager->DestroyCurrent();
  levelManager->LoadLevel(typeOfLoading);
}

void LevelOrder::LoadActiveLevel(Loading typeOfLoading) {
  Hold(activeLevelIndex);
  ReplaceLevel(typeOfLoading);
  ShowCaption(activeLevelIndex);
}

void LevelOrder::ShowCaption(int index) {
  // Indices start at 0 and captions at 1, so index 0 reads "Level 1".
  if (levelText) levelText->text = fmt::format("Level {}", index + 1);
}

void LevelOrder::BeginPlay() {
  // Opens the gate that LevelFinishedReaction shuts; without this the next finish or skip would be
  // ignored.
  levelFinishedCalled = false;
  levelManager->singleLevel->LevelStarted();
}

void LevelOrder::SpawnActiveLevel() {
  ReturnCamera();
  LoadActiveLevel(Loading::FromScene);
}

void LevelOrder::LoadLevelFromScene() {
  if (!levelManager->singleLevel) return;
  // A level that is not in finalLevels gives a negative index, and the active index then stays as
  // it was.
  if (const int index = finalLevels.IndexOf(levelManager->singleLevel); index >= 0) activeLevelIndex = index;
  startedLevelIndex = activeLevelIndex;
  levelManager->singleLevel->SetLevelActive();
  ReturnCamera();
  ReplaceLevel(Loading::FromScene);
  ShowDialog(DialogIDs::GamePlayMenu);
}

void LevelOrder::ActiveLevelStarted() {
  StartCheckAllLevelsDownloadState();
  // When DidHitTheWall() is true the method ends here, before the camera moves and BeginPlay runs.
  if (const auto downloads = AssetManagementController::instance; downloads && downloads->DidHitTheWall()) {
    return downloads->LevelsLoaded(false);
  }
  ReturnCamera();
  AnimateCameraToLevel();
  isActiveLevelPlaying = true;
  startedLevelIndex = activeLevelIndex;
  BeginPlay();
}

void LevelOrder::HideLoadingLevelStarted() {
  if (isActiveLevelPlaying) ActiveLevelStarted();
}

void LevelOrder::AnimateCameraToLevel() {
  for (const Ref<Animator>& animator : {cameraAnimator, playSectionAnimator}) {
    if (animator) animator->SetTrigger("Load");
  }
}

void LevelOrder::SpawnLevelByIndex(int index, bool forceLoad) {
  // Read before Hold changes singleLevel below. If the active level is already held undamaged and
  // no reload is forced, closing the main menu is enough to return to it.
  const bool held = levelManager->singleLevel == finalLevels[index] && !levelManager->IsDamaged();
  startedLevelIndex = index;
  isActiveLevelPlaying = index == activeLevelIndex;
  if (isActiveLevelPlaying && held && !forceLoad) return CloseDialog(DialogIDs::MainMenu);
  ReturnCamera();
  Hold(index);
  ShowLoading(Origin::SpawnByIndex);
  StartRoutine(WaitAndSpawnByIndexLevel(index));
}

// The level to load was set by Hold before this wait began; the index serves only for the caption.
Routine LevelOrder::WaitAndSpawnByIndexLevel(int index) {
  co_await Seconds(kChosenLevelDelay);
  CloseDialog(DialogIDs::MainMenu);
  ReplaceLevel(Loading::ChooseLevel);
  ShowCaption(index);
  BeginPlay();
}

void LevelOrder::NextLevel() {
  // Wraps round: with 10 levels, index 9 is followed by 0.
  SpawnLevelByIndex(finalLevels.HasIndex(startedLevelIndex + 1) ? startedLevelIndex + 1 : 0, true);
}

void LevelOrder::PreviousLevel() {
  // At index 0 the count, say 10, takes its place before 1 is taken off, which gives the last
  // index, 9.
  SpawnLevelByIndex((startedLevelIndex > 0 ? startedLevelIndex : finalLevels.Count()) - 1, true);
}

void LevelOrder::ForceRestartLevel() {
  CloseZoomZones();
  StopPlay();
  SpawnLevelByIndex(startedLevelIndex, true);
}

void LevelOrder::LoadLevelAfterLoadProgress() {
  ShowLoading(Origin::AfterLoadProgress);
  GenerateLevels(false);
  EnsureActiveLevel();
  allLevelsFinished = false;
  isActiveLevelPlaying = true;
  startedLevelIndex = activeLevelIndex;
  // This path loads the level without BeginPlay. Play starts in ActiveLevelStarted, which
  // HideLoadingLevelStarted calls only while isActiveLevelPlaying is set, as it is above.
  CallAfter(kNextLevelDelay, [this] { WaitAndSpawnActive(); });
}

void LevelOrder::WaitAndSpawnActive() {
  LogError("<color=cyan>LEVEL ORDER WAIT AND SPAWN ACTIVE : {}</color>", finalLevels[activeLevelIndex]->levelName);
  LoadActiveLevel(Loading::FromScene);
}

Routine LevelOrder::WaitAndFinishLevel(float delay) {
  InputManager::instance->DisableInputsForDuration(delay);
  Log("WaitAndFinishLevel");
  co_await Seconds(delay);
  // Raises the id that LevelFinishedReaction takes as a finish rather than a skip.
  ReactionController::instance->hint.Raise(kFinishLevel, CompletionType::Normal);
}

// Ends the level once, as finished or as skipped. Further reports are dropped until BeginPlay
// clears levelFinishedCalled, and so are other reaction ids and completion types other than
// Normal. The dialog and the level's own record go by startedLevelIndex, the level that was
// played, which need not be the active one. Both outcomes then go through Advance.
void LevelOrder::LevelFinishedReaction(const std::string& reactionId, CompletionType completionType) {
  const bool finished = reactionId == kFinishLevel;
  if (levelFinishedCalled || completionType != CompletionType::Normal) return;
  if (!finished && reactionId != kLevelSkipped) return;

  levelFinishedCalled = true;
  shell::LevelDoneDialog::levelIndex = startedLevelIndex;
  StopPlay();
  if (const auto hand = guidance::HintHandController::instance) hand->LevelFinished();
  if (finished) {
    Log("LevelFinishedReaction");
    LevelManager::levelFinished->Raise();
    StartRoutine(WaitAndShowLevelDoneDialog(kFinishDelay));
    finalLevels[startedLevelIndex]->LevelCompleted();
  } else {
    const auto character = toolkit::KX_CharacterHelper::instance;
    // After a skip the character, if there is one, sets how long the dialog waits.
    StartRoutine(WaitAndShowLevelDoneDialog(character ? character->delayFinishWindow : kFinishDelay));
    finalLevels[startedLevelIndex]->LevelSkipped();
  }
  Advance(finished);
}

// Playing a level other than the active one leaves activeLevelIndex alone and only opens the level
// after it, if that was not passed. Playing the active level moves the index on, from 4 to 5 for
// example. At the last level the index stays and allLevelsFinished is set.
void LevelOrder::Advance(bool finished) {
  if (!isActiveLevelPlaying) {
    if (finalLevels.HasIndex(startedLevelIndex + 1)) finalLevels[startedLevelIndex + 1]->SetLevelActiveIfNotPassed();
  } else if (finalLevels.HasIndex(activeLevelIndex + 1)) {
    finalLevels[++activeLevelIndex]->SetLevelActive();
  } else {
    allLevelsFinished = true;
    finished ? finalLevels.back()->SetLevelFinalFinished() : finalLevels.back()->SetLevelFinalSkipped();
  }
}

// The dialog comes after waitTime and a further second, so 1.1 seconds after a normal finish. Zoom
// zones and camera are reset before the waits, and the in-game menu is closed between them.
Routine LevelOrder::WaitAndShowLevelDoneDialog(float waitTime) {
  CloseZoomZones();
  if (CameraMoveController::instance) CameraMoveController::instance->ResetCameraPositionAndZoomToMiddle();
  if (InputManager::instance) InputManager::instance->DisableInputsForDuration(waitTime);
  co_await Seconds(waitTime);
  CloseDialog(DialogIDs::GamePlayMenu);
  co_await Seconds(kDoneDialogDelay);
  if (*Constants::newBattlePassUser && *Constants::battlePassEnabled) {
    ShowDialog(DialogIDs::LevelDoneBattlePass);
  } else {
    ShowLevelOrTutorialDoneDialog();
  }
}

void LevelOrder::ShowLevelOrTutorialDoneDialog() {
  if (!FinishTutorialIfOver()) ShowDialog(DialogIDs::LevelDone);
}

bool LevelOrder::IsTutorialOver() {
  const auto tutorial = guidance::TutorialController::instance;
  return tutorial && tutorial->IsTutorialActive() && EqualsIgnoringCase(tutorial->levelName, kLastTutorialLevel);
}

// Returns true when it has shown the tutorial's own closing dialog, so that the caller does not
// show the ordinary one as well.
bool LevelOrder::FinishTutorialIfOver() {
  if (!IsTutorialOver()) return false;
  guidance::TutorialController::instance->TutorialCompleted();
  ShowDialog(DialogIDs::TutorialCompleteDialog);
  CloseDialog(DialogIDs::LevelDone);
  ReactionController::instance->hint.Raise(kWinDialogClosed, CompletionType::Normal);
  return true;
}

void LevelOrder::LevelCompletedDialogClosed() {
  CloseDialog(DialogIDs::LevelDone);
  CloseDialog(DialogIDs::LevelDoneBattlePass);
  if (const auto downloads = AssetManagementController::instance) downloads->LevelFinishedReaction();
  ReturnCamera();
  // Advance has normally moved activeLevelIndex on by now: after level 4 it is 5, so the two
  // differ and 5 is loaded. After the last level they are still equal, no further index exists,
  // and the closing dialog is shown instead.
  if (startedLevelIndex == activeLevelIndex) {
    Log("LevelCompletedDialogClosed 2");
    if (!finalLevels.HasIndex(activeLevelIndex + 1)) return ShowDialog(DialogIDs::AllLevelsCompletedDialog);
    ++activeLevelIndex;
  }
  ShowLoading(Origin::LevelCompleteClosedChooseLvl);
  startedLevelIndex = activeLevelIndex;
  CallAfter(kNextLevelDelay, [this] { WaitAndLoadNewLevel(); });
}

void LevelOrder::WaitAndLoadNewLevel() {
  LoadActiveLevel(Loading::LevelFinished);
  BeginPlay();
  // Reads the flag and clears it in one step, so that just this one load goes without the intro.
  const bool withoutIntro = std::exchange(loadFinalAgain, false);
  // After a replay of another level, the level select opens once the active level has been put
  // back.
  if (!isActiveLevelPlaying) {
    OpenLevelSelect();
  } else if (!withoutIntro) {
    introWait = StartRoutine(WaitForLoad());
  }
}

Routine LevelOrder::WaitForLoad() {
  using toolkit::Kx_GamePlayHelper;
  // Both are needed: enough holders loaded, and the helper present, since it is asked for the
  // length of the intro below.
  co_await Until([this] { return levelManager->holdersLoaded >= kHoldersBeforeIntro && Kx_GamePlayHelper::instance; });
  if (const auto ui = shell::UIManager::instance) {
    ui->ContinueOnboardingPlayLvlIntro(Kx_GamePlayHelper::instance->IntroSeconds());
  }
}

void LevelOrder::OpenLevelSelect() {
  backToLevelSelect = true;
  shell::ChooseLevelDialog::openedFromMain = true;
  ShowDialog(DialogIDs::ChooseLevel);
}

void LevelOrder::LoadFinalLevelAgain() {
  // WaitAndLoadNewLevel reads both flags after the delay: it then skips the intro and does not
  // open the level select.
  loadFinalAgain = isActiveLevelPlaying = true;
  activeLevelIndex = finalLevels.Count() - 1;
  ShowLoading(Origin::FinalLevelAgain);
  CallAfter(kNextLevelDelay, [this] { WaitAndLoadNewLevel(); });
  StartRoutine(CloseGameplayMenu());
}

Routine LevelOrder::CloseGameplayMenu() {
  co_await Seconds(kCloseHudDelay);
  CloseDialog(DialogIDs::GamePlayMenu);
}

void LevelOrder::ExitNotFinishedLevel() {
  LeaveRoom();
  // The active level can stay loaded behind the main menu. After a replay of another level,
  // WaitAndLoadWhenExit has to put the active one back.
  if (isActiveLevelPlaying) return ShowDialog(DialogIDs::MainMenu);
  ShowLoading(Origin::ExitNotFinishedLevel);
  CallAfter(kChosenLevelDelay, [this] { WaitAndLoadWhenExit(); });
}

void LevelOrder::WaitAndLoadWhenExit() {
  ShowDialog(DialogIDs::MainMenu);
  LoadActiveLevel(Loading::Entry);
}

// Puts the active level back, whichever one was being played. Hold comes before the wait, because
// ReplaceLevel then loads the level that is held. If level 2 was played while 7 is active,
// chooseLvl is true and the level select opens afterwards.
void LevelOrder::ResetLevelAndGoToMainMenu() {
  LeaveRoom();
  Hold(activeLevelIndex);
  const bool chooseLvl = activeLevelIndex != startedLevelIndex;
  ShowLoading(chooseLvl ? Origin::LevelCompleteClosedChooseLvl : Origin::TimesUpMainMenu);
  StartRoutine(WaitAndSpawnByIndexLevelAndActivateMainMenu(startedLevelIndex, chooseLvl));
}

Routine LevelOrder::WaitAndSpawnByIndexLevelAndActivateMainMenu(int index, bool chooseLvl) {
  co_await Seconds(kAbandonDelay);
  ReplaceLevel(Loading::FromScene);
  ShowCaption(index);
  if (chooseLvl) OpenLevelSelect();
}

}  // namespace room
