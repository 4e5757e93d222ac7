#pragma once

#include "game.h"

namespace services {

// PENDING: the analytics facade.
class EventLoggingController {
 public:
  /// What is reported of a completed level.
  struct LevelCompleted {
    std::string levelName;
    int levelIndex = 0, coinsbalans = 0, hintsbalans = 0, skipsbalans = 0;
    float timespent = 0;
    int hintsused = 0, skipsused = 0, skipMGUsed = 0;
    bool isFistTimeCompleted = false;
    float ltv_total = 0, ltv_adrevenue = 0;
    std::string completed_without_help, completed_using_hints, completed_using_skip, completed_using_any_help,
        completed_using_hint_and_skip, timer_click, step_before_times_up;
  };

  static void LogujFirebase(std::string_view /*eventName*/) {}
  static void LogujFirebaseLevelStarted(std::string_view /*levelName*/, int /*levelIndex*/) {}
  static void LogujFirebaseLevelCompleted(const LevelCompleted&) {}
};

}  // namespace services
