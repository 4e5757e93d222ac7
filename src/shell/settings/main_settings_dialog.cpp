/*
 * Handles the full settings: sound and music switches, links to other dialogs, and saving or
 * loading progress. The static from_gameplay, set by whoever opens the dialog, decides where
 * closing leads. Switches are redrawn from SoundManager's own state after each change.
 */
#include "shell/settings/main_settings_dialog.h"

#include "services/cloud/android_cloud_save_load.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/settings/switch_looks.h"

namespace shell {
namespace {

using services::GameServicesController;

void LeaveFor(DialogIDs next) {
  CloseDialog(DialogIDs::MainSettings);
  ShowDialog(next);
}

}  // namespace

REGISTER(MainSettingsDialog) {
  FIELDS(gameDetails, soundOn, soundOff, musicOn, musicOff);
  OPERATIONS(ToggleSound, ToggleMusic, Credits, Language, ResetProgress, RateGame, SaveProgress, LoadProgress,
             PrivacyPolicy, MoreGames, CloseMainSettingsDialog);
}

void MainSettingsDialog::Awake() {
  LeaveOnBackKey(this, DialogIDs::MainSettings, [this] { CloseMainSettingsDialog(); });
  const auto snapshots = services::AndroidCloudSaveLoad::instance;
  // The rest of Awake is only the cloud listener, so anything that must work without snapshots
  // belongs above this line.
  if (!snapshots) return;
  snapshots->androidCloudLoaded.Add(this, [] {  // the restored level starts by itself
    CloseDialog(DialogIDs::MainSettings);
    // Opened from a paused level, the pause menu behind has to go too, as the level it belongs to
    // is being replaced.
    if (std::exchange(*from_gameplay, false)) CloseDialog(DialogIDs::GamePlayMenu);
  });
}

void MainSettingsDialog::ToggleSound() {
  SoundManager::instance->SetSound(!*SoundManager::soundOn);
  ShowSwitches();
}

void MainSettingsDialog::ToggleMusic() {
  SoundManager::instance->SetMusic(!*SoundManager::musicOn);
  ShowSwitches();
}

void MainSettingsDialog::ShowSwitches() {
  ShowSwitch(*SoundManager::soundOn, soundOn, soundOff);
  ShowSwitch(*SoundManager::musicOn, musicOn, musicOff);
}

// These exits leave from_gameplay as it is, so a later return here still closes towards the paused
// level.
void MainSettingsDialog::Credits() { LeaveFor(DialogIDs::CreditsInfoDialog); }
void MainSettingsDialog::Language() { LeaveFor(DialogIDs::ChooseLanguageDialog); }
void MainSettingsDialog::ResetProgress() { LeaveFor(DialogIDs::ResetProgressDialog); }
void MainSettingsDialog::SaveProgress() { GameServicesController::instance->SaveGameProgress(); }
void MainSettingsDialog::LoadProgress() { GameServicesController::instance->LoadGameProgress(); }

void MainSettingsDialog::CloseMainSettingsDialog() {
  SoundManager::instance->PlaySound(SoundItem::ButtonRegular);
  // Reading the flag also clears it, so a later visit from the main menu does not close into a
  // pause dialog.
  LeaveFor(std::exchange(*from_gameplay, false) ? DialogIDs::SettingsDialog : DialogIDs::MainMenu);
}

}  // namespace shell
