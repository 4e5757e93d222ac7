#pragma once

#include "game.h"

namespace services {

// PENDING: achievements and the leaderboard.
class GameServicesController : public Component {
 public:
  static void Describe(Type<GameServicesController>& type);
  static inline Ref<GameServicesController> instance;

  void Initialize(bool /*showLogin*/) {}
  void AutoSave() {}
  void ShowLeaderboard() {}
  void ShowAchievements() {}
  void ItemCollected() {}
  void HintUsed() {}
  void SkipUsed() {}
  void MiniGameCompleted() {}
  void RewardedVideoWatched() {}
  void LevelComplete() {}
  void TutorialCompleted() {}
  void AllLevelsCompleted() {}
  void SendScoreToLeaderboard(int /*score*/) {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace services
