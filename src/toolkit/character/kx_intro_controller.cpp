/*
 * Starts a level's intro, or opens the gameplay menu if the loading panel says that none is due.
 * Both buttons lead to a routine that first waits until at least five holders are loaded. The
 * restart also waits a fixed time beforehand and gives up if the character's intro has begun
 * meanwhile.
 */
#include "toolkit/character/kx_intro_controller.h"

#include "room/levels/level_manager.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/loading_panel.h"
#include "toolkit/character/kx_character_helper.h"
#include "toolkit/character/kx_game_play_helper.h"

namespace toolkit {
namespace {

constexpr int kHoldersBeforeIntro = 5;
constexpr float kRestartSeconds = 1.8f;

Routine WaitForHolders() {
  while (room::LevelManager::instance->holdersLoaded < kHoldersBeforeIntro) co_await NextFrame();
}

bool IntroIsDue() { return shell::LoadingPanel::instance->playIntro; }

void StartIntroOrPlay() {
  if (!IntroIsDue()) {
    shell::ShowDialog(shell::DialogIDs::GamePlayMenu);
  } else if (const auto cast = Kx_GamePlayHelper::instance) {
    // The length depends on the cast: 7.5 seconds for a lone character, otherwise 11.5.
    shell::UIManager::instance->ContinueOnboardingPlayLvlIntro(cast->IntroSeconds());
  }
}

}  // namespace

REGISTER(KXIntroController) {
  FIELDS(gamplayAnimations);
  OPERATIONS(ButtonClickPlay, ButtonClickRestartPlay);
}

void KXIntroController::ButtonClickPlay() {
  shell::TimerController::activateDialogCheck->Raise();
  // A second click replaces a wait still running, so the intro is not started twice.
  playIntroCorutine.Stop();
  playIntroCorutine = StartRoutine(PlayIntro());
}

void KXIntroController::ButtonClickRestartPlay() { StartRoutine(PlayRestartIntro()); }

Routine KXIntroController::PlayIntro() {
  co_await WaitForHolders();
  Log("The level starts {} its intro", IntroIsDue() ? "with" : "without");
  StartIntroOrPlay();
}

Routine KXIntroController::PlayRestartIntro() {
  co_await Seconds(kRestartSeconds);
  co_await WaitForHolders();
  // After a fast load the loading panel has started it already.
  const auto character = KX_CharacterHelper::instance;
  // Starting again here would run the intro a second time. With no character yet, it counts as not
  // begun.
  if (character && character->IntroHasBegun()) co_return;
  StartIntroOrPlay();
}

}  // namespace toolkit
