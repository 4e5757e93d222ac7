#pragma once

#include "services/cloud/google_cloud_prefs.h"

namespace room {

/// Carries snapshots of the progress to and from slot files and the cloud. A bad snapshot changes nothing.
class SaveLoadController final : public Component {
 public:
  static void Describe(Type<SaveLoadController>& type);
  static inline Ref<SaveLoadController> instance;

  /// A slot's file, within the data directory.
  static std::string SlotPath(int fileIndex, bool autoSave);
  /// What a slot file holds, if it is there and sound. Nothing is applied.
  static std::optional<services::GoogleCloudPrefs> ReturnDataForSlot(std::string_view filePath);

  /// The bytes of a fresh snapshot.
  std::string GetCustomSaveData() const;
  // These three say whether they succeeded.
  bool SetCustomSaveFromBytes(std::string_view data);
  bool SaveGameToFileSlot(int fileIndex, bool autoSave);
  bool SetCustomSaveFromFile(int fileIndex, bool autoSave);
  void CloudActivated(const std::string& arg) const;

 private:
  void Awake() override;
  void ShowLoaderBriefly();
  void DisableLoader();

  Ref<Node> saveLoader;  // an overlay, shown during a slot's work
};

}  // namespace room
