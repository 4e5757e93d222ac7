#pragma once

#include "services/game_services/single_achievement.h"

namespace services {

/// What the game tells the game services and asks of them: achievements, the score, their screens and cloud saves.
class GameServicesController final : public Component {
 public:
  static void Describe(Type<GameServicesController>& type);
  static inline Ref<GameServicesController> instance;

  /// Only the first call counts.
  void Initialize(bool forceLog);

  void HintUsed() { Step(Kind::USE_HINT_X_TIMES); }
  void SkipUsed() { Step(Kind::USE_SKIP_X_TIMES); }
  void RewardedVideoWatched() { Step(Kind::WATCH_VIDEO_X_TIMES); }
  void MiniGameCompleted() { Step(Kind::FINISH_X_MINIGAMES); }
  void ItemCollected() { Step(Kind::COLLECT_X_ITEMS); }
  void CollectXItems() { ItemCollected(); }
  void LevelComplete();
  void TutorialCompleted() { UnlockFirst(Kind::TUTORIAL_COMPLETED); }
  void AllLevelsCompleted() { UnlockFirst(Kind::COMPLETE_ALL_LEVELS); }
  void UpdateAchivements();
  void ResetAllAchievements();
  void SendScoreToLeaderboard(int score);

  // These four sign in first if need be.

  void ShowAchievements();
  void ShowLeaderboard();
  void SaveGameProgress();
  void LoadGameProgress();
  void AutoSave();

 private:
  using Kind = SingleAchievement::AchievementType;

  void Awake() override;
  void Step(Kind kind);
  void UnlockFirst(Kind kind);

  List<Shared<SingleAchievement>> achievements;
  bool initialized = false;
};

}  // namespace services
