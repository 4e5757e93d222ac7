#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace services {

/// One achievement. It counts and stores its own progress, so what is earned while signed out is reported later.
struct SingleAchievement {
  enum class AchievementType {
    TUTORIAL_COMPLETED,
    USE_HINT_X_TIMES,
    USE_SKIP_X_TIMES,
    WATCH_VIDEO_X_TIMES,
    COMPLETE_X_LEVELS,
    COMPLETE_ALL_LEVELS,
    FINISH_X_LEVELS_IN_Y_MINUTES,
    FINISH_X_MINIGAMES,
    COLLECT_X_ITEMS,
  };
  /// The member names are part of stored keys.
  enum class AchievementName {
    USE_HINT_3_TIMES,
    USE_HINT_6_TIMES,
    USE_HINT_9_TIMES,
    USE_SKIP_1_TIME,
    USE_SKIP_3_TIMES,
    USE_SKIP_5_TIMES,
    WATCH_5_REWARDED_VIDEOS,
    WATCH_10_REWARDED_VIDEOS,
    WATCH_20_REWARDED_VIDEOS,
    WATCH_50_REWARDED_VIDEOS,
    COMPLETE_10_LEVELS,
    COMPLETE_50_LEVELS,
    COMPLETE_100_LEVELS,
    COMPLETE_ALL_LEVELS,
    TUTORIAL_COMPLETED,
    FINISH_3_LEVELS_IN_10_MINUTES,
    FINISH_5_LEVELS_IN_10_MINUTES,
    FINISH_10_MINIGAMES,
    FINISH_30_MINIGAMES,
    FINISH_50_MINIGAMES,
    COLLECT_50_ITEMS,
  };

  static void Describe(Type<SingleAchievement>& type);

  void LoadAchievement();
  void SaveAchievement() const;
  void ResetAchievement();

  void StepCompleted(int numberOfSteps);
  /// Unlocks it once `steps` of these have come within `numberOfMinutes`, in one run.
  void TimedStepCompleted();
  void UnlockAchievement();
  void IncrementAchievement(int numberOfSteps) const;
  /// Reports it again if it is unlocked.
  void UpdateAchivment();

  bool isIncremental = false;  // otherwise any step unlocks it
  std::string googleAchId, appleAchId, steamAchId;
  AchievementName achievementName{};
  AchievementType achievementType{};
  int steps = 0, stepsCompleted = 0;
  bool achievementDone = false;
  int numberOfMinutes = 0;
  List<DateTime> timesOfSteps;

 private:
  void CheckTimedAchievement();
  std::string Key() const { return "AchievementSaved" + EnumName(achievementName); }
};

}  // namespace services
