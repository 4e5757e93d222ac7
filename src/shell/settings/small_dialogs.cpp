/*
 * Carries out what a handful of small dialogs do when confirmed, opened or closed. The longest
 * path is the progress reset, which closes the dialogs, wipes the preferences and the wallet at
 * once, and a moment later resets the levels and opens the main menu. The others pass a click or
 * their own closing on to the level order, the device or the dialog manager.
 */
#include "shell/settings/small_dialogs.h"

#include "meta/battle_pass/battle_pass_field.h"
#include "meta/economy/economy_manager.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/scroll_view.h"
#include "room/levels/level_order.h"
#include "services/cross_promo/cross_promo_single_field.h"
#include "services/game_services/game_services_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/settings/main_settings_dialog.h"
#include "toolkit/character/kx_intro_controller.h"

namespace shell {
namespace {

using room::LevelOrder;

constexpr float kResetDelay = 0.1f;
constexpr const char *kLanguageKey = "CurrentLanguage", *kVariantKey = "TutorialTypeIndex";
constexpr const char* kPassBoughtKey = "battlePassBought";
constexpr int kDefaultVariant = 3;

/// What is kept is written back in the same tick, so that the store never reaches the disk without it. A pass that was
/// paid for is the store's, not the progress, and stays bought.
void WipePreferences() {
  // Only the presence of these keys is carried over, not their values. A key that is absent now is
  // dropped from the list and so stays absent after the wipe.
  List<const char*> markers{"introShown", "MusicOn", "SoundOn", "SetUpSoundFirstTime", "BattlePassChecked"};
  markers.RemoveIf([](const char* key) { return !Prefs::Has(key); });
  // If no language or variant was stored, the default is read here and written below, so both keys
  // exist after a reset.
  const std::string language = Prefs::GetString(kLanguageKey, "English");
  const int variant = Prefs::GetInt(kVariantKey, kDefaultVariant);
  const bool passBought = Prefs::Has(kPassBoughtKey);
  const List<std::string> claims = meta::BattlePassField::Claims();

  Prefs::DeleteAll();
  for (const char* key : markers) Prefs::SetString(key, "sss");
  Prefs::SetString(kLanguageKey, language);
  Prefs::SetInt(kVariantKey, variant);
  if (passBought) Prefs::SetString(kPassBoughtKey, "aaa");
  meta::BattlePassField::SetClaimsAside(claims);
}

void ResetWallet() {
  meta::UserInventory& wallet = *meta::EconomyManager::instance->inventory;
  // The right side is built from the old wallet before the assignment. Fields not named here fall
  // back to their defaults, so a new field is reset too unless it is carried over.
  wallet = {.adsAreRemoved = wallet.adsAreRemoved};
  wallet.SaveInventory();
  meta::EconomyManager::refreshInventory->Raise();
}

void StartOver() {
  LevelOrder::instance->SetLevelsActiveGamePlay();
  LevelOrder::instance->ResetProgress();
  // Without game services the achievements are left alone and the rest still runs.
  if (const auto games = services::GameServicesController::instance) games->ResetAllAchievements();
  ShowDialog(DialogIDs::MainMenu);
}

}  // namespace

REGISTER(ResetProgressDialog) { OPERATIONS(YesButton); }
REGISTER(RestartLevelDialog) { OPERATIONS(YesButton); }
REGISTER(QuitDialog) { OPERATIONS(YesButton); }
REGISTER(ConnectDialog) {}
REGISTER(ScrollRestartDialogue) { FIELDS(scrollRect); }

REGISTER(AllLevelsCompletedDialog) {
  FIELDS(crossPromoData, crossPromoSingleFields, gameDetails, isAllDone);
  OPERATIONS(MoreGames);
}

void ResetProgressDialog::YesButton() {
  CloseDialog(DialogIDs::ResetProgressDialog);
  // The flag is cleared as it is read, so a later reset does not find it still set.
  if (std::exchange(*MainSettingsDialog::from_gameplay, false)) CloseDialog(DialogIDs::GamePlayMenu);
  WipePreferences();
  ResetWallet();
  CallAfter(kResetDelay, StartOver);
}

void RestartLevelDialog::YesButton() {
  // This only starts a routine that waits 1.8 seconds and then for the level's holders, so the
  // reload below is requested before any intro can start.
  toolkit::KXIntroController::instance->ButtonClickRestartPlay();
  CloseDialog(DialogIDs::ConfirmRestartDialog);
  LevelOrder::instance->ForceRestartLevel();
}

void QuitDialog::YesButton() { Device::Quit(); }

void ConnectDialog::OnDisable() {
  // Shutting down disables components too, and no dialog is to be opened then.
  if (!IsQuitting()) ShowDialog(DialogIDs::MainMenu);
}

void AllLevelsCompletedDialog::Start() {
  for (int i = 0; i < crossPromoSingleFields.Count(); ++i) {
    const auto tile = crossPromoSingleFields[i];
    // With five tiles and three games, tiles 3 and 4 are hidden; without any data, all are. Games
    // beyond the last tile are not shown.
    const bool hasGame = crossPromoData && crossPromoData->crossDatas.HasIndex(i);
    tile->node().SetActive(hasGame);
    if (!hasGame) continue;
    tile->crossData = crossPromoData->crossDatas[i];
    tile->SetUp();  // which hides a tile that has no icon
  }
}

void AllLevelsCompletedDialog::OnDisable() {
  if (isAllDone && !IsQuitting()) LevelOrder::instance->LoadFinalLevelAgain();
}

Routine ScrollRestartDialogue::ScrollToTop() {
  co_await NextFrame();
  co_await NextFrame();
  // The value 1 is the bar's top end.
  scrollRect->verticalBar->SetValue(1);
}

}  // namespace shell
