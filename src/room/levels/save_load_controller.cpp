/*
 * Moves the progress between AndroidCloudSaveLoad and the slot files as the bytes of a
 * GoogleCloudPrefs snapshot. Saving takes a fresh snapshot and writes it. Restoring reads, decodes
 * and then applies, and a failure in the first two steps travels on as an empty optional that ends
 * in false. AndroidCloudSaveLoad::instance must be set before a snapshot is made or applied.
 */
#include "room/levels/save_load_controller.h"

#include "platform/storage/data_directory.h"
#include "room/constants.h"
#include "services/cloud/android_cloud_save_load.h"
#include "shell/dialogs/ui_manager.h"

namespace room {
namespace {

using services::AndroidCloudSaveLoad;
using services::GoogleCloudPrefs;
using shell::DialogIDs;

constexpr float kLoaderSeconds = 1;

std::optional<GoogleCloudPrefs> Decode(std::string_view bytes) {
  auto snapshot = GoogleCloudPrefs::FromBytes(bytes);
  if (!snapshot) LogError("CloudSave, ERROR the saved data is not a progress snapshot");
  return snapshot;
}

bool Restore(const std::optional<GoogleCloudPrefs>& snapshot) {
  // The test comes first so that a failed read or decode can be passed in unchecked and never
  // reaches LoadFromSave.
  return snapshot && AndroidCloudSaveLoad::instance->LoadFromSave(*snapshot);
}

}  // namespace

REGISTER(SaveLoadController) {
  FIELDS(saveLoader);
  OPERATIONS(SaveGameToFileSlot, SetCustomSaveFromFile, CloudActivated);
}

void SaveLoadController::Awake() {
  // A second controller removes its own node and leaves the first one as the instance.
  if (instance) return Destroy(node());
  instance = this;
  KeepAcrossScenes(node());
}

std::string SaveLoadController::SlotPath(int fileIndex, bool autoSave) {
  // The auto save has a single file whatever the index; otherwise index 2 gives
  // "/playerInfo2.dat".
  return autoSave ? "/playerInfoAutoSave.dat" : fmt::format("/playerInfo{}.dat", fileIndex);
}

std::optional<GoogleCloudPrefs> SaveLoadController::ReturnDataForSlot(std::string_view filePath) {
  if (const auto bytes = DataDirectory::Read(filePath)) return Decode(*bytes);
  Log("CloudSave, ERROR ne postoji fajl na putanji : {}", DataDirectory::PathOf(filePath).string());
  return std::nullopt;
}

std::string SaveLoadController::GetCustomSaveData() const {
  return AndroidCloudSaveLoad::instance->PrepareToSave().ToBytes();
}

bool SaveLoadController::SetCustomSaveFromBytes(std::string_view data) { return Restore(Decode(data)); }

bool SaveLoadController::SaveGameToFileSlot(int fileIndex, bool autoSave) {
  const bool written = DataDirectory::Write(SlotPath(fileIndex, autoSave), GetCustomSaveData());
  // Showing the loader for an auto save would end in DisableLoader, which closes dialogs and opens
  // a menu.
  if (written && !autoSave) ShowLoaderBriefly();
  return written;
}

bool SaveLoadController::SetCustomSaveFromFile(int fileIndex, bool autoSave) {
  const bool restored = Restore(ReturnDataForSlot(SlotPath(fileIndex, autoSave)));
  if (restored) {
    ShowLoaderBriefly();
  } else if (saveLoader) {
    saveLoader->SetActive(false);
  }
  return restored;
}

void SaveLoadController::CloudActivated(const std::string& arg) const {
  Log("CloudSave, CloudActivated SaveFiles from Cloud : {}", arg);
}

void SaveLoadController::ShowLoaderBriefly() {
  if (saveLoader) saveLoader->SetActive(true);
  CallAfter(kLoaderSeconds, [this] { DisableLoader(); });
}

void SaveLoadController::DisableLoader() {
  shell::CloseDialog(DialogIDs::SaveLoadDialog);
  shell::CloseDialog(DialogIDs::ReplaceProgressDialog);
  if (!*Constants::saveDialogActive) LogError("SHOWING MAIN MENU - SAVELOADCONTROLLER");
  // The flag is read when the loader's second is over, not when the slot work began.
  shell::ShowDialog(*Constants::saveDialogActive ? DialogIDs::MainSettings : DialogIDs::MainMenu);
  if (saveLoader) saveLoader->SetActive(false);
}

}  // namespace room
