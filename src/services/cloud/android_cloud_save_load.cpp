/*
 * Copies the progress, settings and wallet into a snapshot, and writes such a snapshot back into
 * the running game. Restoring goes from the wallet, which can stop it, through the stored settings
 * and level states to the refresh and the level load, and ends with the event that tells listeners
 * it is done.
 */
#include "services/cloud/android_cloud_save_load.h"

#include "meta/battle_pass/battle_pass_field.h"
#include "meta/economy/economy_manager.h"
#include "platform/core/date_time.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "room/levels/level_order.h"
#include "shell/localization/language_manager.h"

namespace services {
namespace {

using meta::EconomyManager;
using room::LevelOrder;

// The settings are read by whether their key exists, so the text is of no account, and switching
// one off has to delete the key.
void SetFlag(const char* key, bool on) { on ? Prefs::SetString(key, "sss") : Prefs::Delete(key); }

void RestoreLevelStates(const GoogleCloudPrefs& snapshot) {
  for (const auto& level : LevelOrder::instance->finalLevels) {
    // Matched by name, not by position, so a snapshot still fits after levels were added or moved.
    // A level it does not name keeps its present state.
    const int index = snapshot.levelsName.IndexOf(level->levelName);
    if (index >= 0) level->SetLevelStateDirectly(snapshot.levelsState[index]);
  }
}

}  // namespace

REGISTER(AndroidCloudSaveLoad) { FIELDS(androidCloudLoaded); }

GoogleCloudPrefs AndroidCloudSaveLoad::PrepareToSave() const {
  const LevelOrder& order = *LevelOrder::instance;
  GoogleCloudPrefs snapshot{
      .deviceId = Device::Name(),
      .timeOfSave = GetFormatedTime2(),
      .currentLevel = std::to_string(order.activeLevelIndex),
      .tutorialCompleted = Prefs::Has("TutorialCompleted"),
      .levelNumber = order.finalLevels.Count(),
      .soundOn = Prefs::Has("SoundOn"),
      .musicOn = Prefs::Has("MusicOn"),
      .currentLanguage = Prefs::GetString("CurrentLanguage", "English"),
      .inventoryJson = EconomyManager::instance->inventory->GetJson(),
  };
  // The two lists run in parallel: a state is found by the position of its level's name, so both
  // have to grow together.
  for (const auto& level : order.finalLevels) {
    snapshot.levelsName.push_back(level->levelName);
    snapshot.levelsState.push_back(EnumName(level->levelState));
  }
  return snapshot;
}

bool AndroidCloudSaveLoad::LoadFromSave(const GoogleCloudPrefs& cloudPrefs) {
  // The wallet goes first: it is the one part that can still be refused. Adverts that were paid away stay away: that
  // is the store's to say, and an older save does not know of it.
  meta::UserInventory& wallet = *EconomyManager::instance->inventory;
  // Read before the load overwrites it. If adverts are removed here but not in the save, the two
  // combine to removed.
  const bool adsWereRemoved = wallet.adsAreRemoved;
  if (!wallet.LoadFromJson(cloudPrefs.inventoryJson)) {
    LogError("CloudSave, ERROR the saved wallet cannot be read");
    return false;
  }
  wallet.adsAreRemoved |= adsWereRemoved;
  // What the pass paid is in the saved wallet, so its claims hold again.
  meta::BattlePassField::RestoreClaimsSetAside();
  // A finished tutorial is carried over, but an unfinished one in the save does not undo it here.
  if (cloudPrefs.tutorialCompleted) Prefs::SetString("TutorialCompleted", "aaa");
  RestoreLevelStates(cloudPrefs);
  // Stored separately as well, so the choice is kept even when there is no language manager to
  // switch.
  Prefs::SetString("CurrentLanguage", cloudPrefs.currentLanguage);
  if (const auto languages = shell::LanguageManager::instance) languages->SwitchToLanguage(cloudPrefs.currentLanguage);
  SetFlag("MusicOn", cloudPrefs.musicOn);
  SetFlag("SoundOn", cloudPrefs.soundOn);
  EconomyManager::instance->RefreshInventoryAfterSave();
  LevelOrder::instance->LoadLevelAfterLoadProgress();
  androidCloudLoaded.Raise();
  return true;
}

std::string AndroidCloudSaveLoad::GetFormatedTime2() {
  const DateTime now = DateTime::Now();
  return fmt::format("{:02}-{:02}-{:04} - {:02}:{:02}:{:02}", now.Day(), now.Month(), now.Year(), now.Hour(),
                     now.Minute(), now.Second());
}

}  // namespace services
