/*
 * Opening the dialog stops the countdown sound. The back key and the close operation both end in
 * one method, which notifies the gameplay screen, if there is one, before it closes the dialog.
 */
#include "guidance/tutorial/tutorial_dialog.h"

#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/gameplay_screen.h"

namespace guidance {

REGISTER(TutorialDialog) { OPERATIONS(CloseDialog); }

void TutorialDialog::Awake() {
  shell::ListenToBackKey(this, [this] { CloseDialog(); });
}

void TutorialDialog::OnEnable() {
  if (const auto sounds = shell::SoundManager::instance) sounds->StopCountdown();
}

void TutorialDialog::CloseDialog() {
  if (const auto hud = shell::GameplayScreen::instance) hud->AfterTutorialDialog();
  shell::CloseDialog(shell::DialogIDs::TutorialDialog);
}

}  // namespace guidance
