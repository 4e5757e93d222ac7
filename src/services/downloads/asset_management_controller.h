#pragma once

#include "game.h"
#include "platform/content/content.h"
#include "room/levels/single_level.h"

namespace services {

// PENDING: downloadable content.
class AssetManagementController : public Component {
 public:
  static void Describe(Type<AssetManagementController>& type);
  static inline Ref<AssetManagementController> instance;

  Routine CheckLevelDownloadState(Shared<room::SingleLevel>, Content::Match) { return {}; }
  bool DidHitTheWall() const { return false; }
  void LevelFinishedReaction() {}
  void LevelsLoaded(bool /*onGameStarted*/) {}
  void NoInternetOnLevelLoadShown() {}
  void StopCheckingOnRepeat() {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
