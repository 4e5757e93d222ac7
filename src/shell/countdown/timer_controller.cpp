/*
 * Counts down a level's time and opens the time's-up dialog when it is gone. `LevelStarted`
 * chooses between tutorial, countdown and none, and raises a static event for it; the controller
 * listens to its own events, as the HUD does, so raising one reaches both. Dialogs opening or
 * closing lead through `CheckGameplay` to a delayed `PauseResumeTimer`, which starts or pauses the
 * clock only while `pauseEnabled` is set. A bought minute comes in through `TimerContinue` and
 * starts the countdown afresh.
 */
#include "shell/countdown/timer_controller.h"

#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/input/input_manager.h"
#include "room/inventory/asset_bar.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/character/kx_character_helper.h"
#include "toolkit/visuals/blur_renderer.h"

namespace shell {
namespace {

using room::Constants;

constexpr int kSecondsPerMinute = 60;
constexpr int kTickingSeconds = 10;

bool InTutorial() { return *Constants::tutorialActive || Prefs::Has("TutorialDisabled"); }

}  // namespace

REGISTER(TimerData::LevelTimerDuration) {
  FIELDS(levelName, levelDuration);
  type.Require("a level's time must be from 1 second to a day", [](const TimerData::LevelTimerDuration& level) {
    return level.levelDuration >= 1 && level.levelDuration <= 24 * 3600;
  });
}
REGISTER(TimerData) { FIELDS(levelDurations); }

REGISTER(TimerController) {
  FIELDS(timerData);
  OPERATIONS(PauseResumeTimer, StopTimer, ResetTimer, TimerContinue, TimerRanOut, CheckGameplay,
             ActivateDialogCheckAfterIntro);
  type.Operation("EnableDialogCheck", [](TimerController& timer) { timer.ActivateDialogCheckAfterIntro(); });
}

std::string TimerData::GetJson() const { return ToJson(*this); }
bool TimerData::LoadFromJson(std::string_view json) { return OverwriteFromJson(*this, json); }

void TimerController::Start() {
  timerStart->Add(this, &TimerController::StartTimer);
  timerPause->Add(this, &TimerController::PauseResumeTimer);
  timerReset->Add(this, &TimerController::ResetTimer);
  timerStop->Add(this, &TimerController::StopTimer);
  levelStart->Add(this, &TimerController::LevelStarted);
  timerContinueLevel->Add(this, &TimerController::TimerContinue);
  activateDialogCheck->Add(this, &TimerController::ActivateDialogCheckAfterIntro);
  if (const auto hub = UIManager::instance) {
    hub->showDialog.Add(this, &TimerController::CheckGameplay);
    hub->closeDialog.Add(this, &TimerController::CheckGameplay);
  }
}

void TimerController::LevelStarted(const Shared<room::SingleLevel>& level) {
  if (SoundManager::instance) SoundManager::instance->StopCountdown();  // the last attempt's may only be paused
  if (InTutorial()) {
    stateOnLevelStart = TimerState::inTutorial;
    timerTutorial->Raise();
  } else if (*Constants::timerActive) {
    const auto* entry = timerData->levelDurations.Find(
        [&](const auto& listed) { return EqualsIgnoringCase(listed.levelName, level->levelName); });
    stateOnLevelStart = TimerState::started;
    // `entry` is null for a level that is not listed, which then gets the default duration.
    timerStart->Raise(TimeSpan::FromSeconds(entry ? entry->levelDuration : *Constants::defaultLevelDuration));
  } else {
    stateOnLevelStart = TimerState::stopped;
    timerStop->Raise();
  }
}

void TimerController::StartTimer(TimeSpan duration) {
  // Both are set, so after a bought minute `ResetTimer` goes back to 60 seconds, not to the
  // level's full time.
  timeRemaining = startTimeRemaining = duration.TotalSeconds();
  // Must be set before the call below, which would otherwise return without starting anything.
  pauseEnabled = true;
  PauseResumeTimer(true);
  CheckGameplay();
}

// A level that began with no countdown has no time to run down, even if the switch has come on since.
void TimerController::ActivateDialogCheckAfterIntro() { pauseEnabled = *stateOnLevelStart == TimerState::started; }

void TimerController::PauseResumeTimer(bool running) {
  if (InTutorial()) return timerTutorial->Raise();
  if (!*Constants::timerActive) return timerStop->Raise();
  // After `StopTimer`, a closing dialog must not set the countdown going again.
  if (!pauseEnabled) return;
  timerIsRunning = running;
  if (const auto sounds = SoundManager::instance) running ? sounds->ResumeCountdown() : sounds->PauseCountdown();
}

void TimerController::OnBackground(bool inBackground) {
  if (!inBackground) CheckGameplay();
}

void TimerController::CheckGameplay() {
  // Drops a check still waiting, so several dialog changes in a row end in one check, two frames
  // after the last.
  checkDialogsCoroutine.Stop();
  if (UIManager::instance) checkDialogsCoroutine = StartRoutine(CheckDialogs());
}

Routine TimerController::CheckDialogs() {
  co_await NextFrame();
  co_await NextFrame();
  PauseResumeTimer(UIManager::instance->IsGameplayOnlyActive());
}

void TimerController::Update() {
  if (!timerIsRunning) return;
  // Tested before the subtraction, so the last step may go below zero: 0.01 less 0.02 gives -0.01,
  // which shows as 00:00, and the next update calls `TimerRanOut`.
  if (timeRemaining <= 0) {
    timeRemaining = 0;
    return TimerRanOut();
  }
  timeRemaining -= kDeltaTime;
  DisplayTime(timeRemaining);
  if (*Constants::tutorialActive) timerStop->Raise();
}

void TimerController::DisplayTime(double seconds) {
  // Adding 1 and cutting off the fraction rounds a started second up: 59.4 shows as 01:00 and 0.3
  // as 00:01. A whole 10 shows as 11.
  const int shown = static_cast<int>(static_cast<float>(seconds + 1));
  if (shown == tempMinutes * kSecondsPerMinute + tempSeconds) return;
  tempMinutes = shown / kSecondsPerMinute;
  tempSeconds = shown % kSecondsPerMinute;
  timerRefresh->Raise(tempMinutes, tempSeconds);
  if (shown == kTickingSeconds && SoundManager::instance) SoundManager::instance->PlayCountdown();
}

void TimerController::TimerRanOut() {
  // `StopTimer` listens to this and clears `timerIsRunning`, so the next update does not run out
  // again.
  timerStop->Raise();
  if (const auto input = room::InputManager::instance) input->ForceReleaseZero();
  if (const auto bar = room::AssetBar::instance) bar->Deselect(false, true);
  ShowDialog(DialogIDs::TimeSUpDialog);
}

void TimerController::TimerContinue() { LevelContinue(TimeSpan::FromMinutes(1)); }

void TimerController::LevelContinue(TimeSpan duration) {
  // The dialog check this starts waits two frames, by which time the dialogs below have been asked
  // to close and the HUD to show.
  timerStart->Raise(duration);
  if (const auto blur = toolkit::BlurRenderer::instance) blur->HideBlur();
  CloseDialog(DialogIDs::TimeSUpDialog);
  CloseDialog(DialogIDs::LevelFailedDialog);
  ShowDialog(DialogIDs::GamePlayMenu);
  if (const auto character = toolkit::KX_CharacterHelper::instance) character->CarryOn();
}

}  // namespace shell
