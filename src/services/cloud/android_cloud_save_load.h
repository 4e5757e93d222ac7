#pragma once

#include "services/cloud/google_cloud_prefs.h"

namespace services {

/// Takes snapshots of the progress, and restores the game from one.
class AndroidCloudSaveLoad final : public Component {
 public:
  static void Describe(Type<AndroidCloudSaveLoad>& type);
  static inline Ref<AndroidCloudSaveLoad> instance;

  GoogleCloudPrefs PrepareToSave() const;
  /// Applies the snapshot and loads its active level. One with an unreadable wallet changes nothing, and gives false.
  bool LoadFromSave(const GoogleCloudPrefs& cloudPrefs);
  /// The local time, as "31-12-2026 - 23:59:59".
  static std::string GetFormatedTime2();

  Event<> androidCloudLoaded;

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
