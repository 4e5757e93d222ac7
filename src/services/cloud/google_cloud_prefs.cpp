/*
 * Turns a progress snapshot into JSON text and back. The fields registered here are also the ones
 * FromBytes looks for in the text before it fills a snapshot.
 */
#include "services/cloud/google_cloud_prefs.h"

namespace services {

REGISTER(GoogleCloudPrefs) {
  FIELDS(deviceId, timeOfSave, currentLevel, tutorialCompleted, levelsName, levelsState, levelNumber, soundOn, musicOn,
         currentLanguage, inventoryJson);
  type.Require("levelNumber must count both lists", [](const GoogleCloudPrefs& snapshot) {
    return snapshot.levelNumber == snapshot.levelsName.Count() && snapshot.levelNumber == snapshot.levelsState.Count();
  });
}

std::optional<GoogleCloudPrefs> GoogleCloudPrefs::FromBytes(std::string_view bytes) {
  const std::optional<Json> json = Json::TryParse(bytes);
  const auto present = [&](const TypeInfo::Field& field) { return !(*json)[field.name].IsNull(); };
  // The order matters: `present` dereferences `json`, so the test for failed parsing must come
  // first. One absent or null field is enough to refuse the bytes.
  if (!json || !std::ranges::all_of(TypeOf<GoogleCloudPrefs>().fields, present)) return std::nullopt;
  GoogleCloudPrefs snapshot;
  if (!OverwriteFromJson(snapshot, bytes)) return std::nullopt;
  return snapshot;
}

std::string GoogleCloudPrefs::ToBytes() const { return ToJson(*this); }

}  // namespace services
