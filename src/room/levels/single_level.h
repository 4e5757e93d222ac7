#pragma once

#include "room/rules/task_collection.h"

namespace meta {
class LiveOpsField;
}

namespace room {

/// One room: its rules, and where the player stands with it. Both states are mirrored in the preferences.
struct SingleLevel {
  // clang-format off
  /// The member names are part of stored keys and content labels.
  enum class Worlds {
    VuzovIvadi,
    Location_01, Location_02, Location_03, Location_04, Location_05, Location_06, Location_07, Location_08,
    Location_09, Location_10, Location_11, Location_12, Location_13, Location_14, Location_15, Location_16,
    Location_17, Location_18, Location_19, Location_20, Location_21, Location_22, Location_23, Location_24,
    Location_25, Location_26, Location_27, Location_28, Location_29, Location_30, Location_31, Location_32,
    Location_33, Location_34, Location_35, Location_36, Location_37, Location_38, Location_39, Location_40,
    Location_41, Location_42, Location_43, Location_44, Location_45, Location_46, Location_47, Location_48,
    Location_49, Location_50,
  };
  // clang-format on
  /// The last level of the play order rests at one of the two final states.
  enum class LevelState { Locked, Active, Skipped, Completed, FinalFinished, FinalSkipped };
  enum class DownloadState { InBuild, Downloaded, NotDownloaded, NotButShouldBeDownloaded };

  static void Describe(Type<SingleLevel>& type);

  // Every setter also stores the state. A name that is no state is ignored.

  void SetLevelState(LevelState state);
  void SetLevelActive() { SetLevelState(LevelState::Active); }
  void SetLevelActiveIfNotPassed();
  void SetLevelFinalFinished() { SetLevelState(LevelState::FinalFinished); }
  /// A finished last level stays finished.
  void SetLevelFinalSkipped();
  void SetLevelStateDirectly(std::string_view state);
  std::string GetLevelStateDirectly() const;
  void SaveLevelState() const;
  void LoadLevelState();
  void ClearLevelsState() const;

  void SetDownloadState(DownloadState state);
  void SaveDownloadState() const;
  void LoadDownloadState();
  void ClearDownloadState() const;
  List<std::string> GetLabelsForDownload() const;
  std::string GetLevelUniqueNameDirectly() const { return EnumName(levelWorld) + levelName; }

  /// Clears the completion flags of all task data, and nothing else.
  void SetAllNotCompleted();
  /// Gives each of the last two collections a hint group of its own.
  void FixAquariumTasks();

  void SetLevelStartTime() { levelStartedTime = Time::Real(); }
  float GetTimeSpentOnLevel() const { return Time::Real() - levelStartedTime; }
  /// The leaderboard points for a first completion in that time. Later levels give more, for longer.
  int GetPoints(float secondsUsed);
  /// The live-event points for the play that just ended.
  int GetLiveOpsPointsForCurrentLevel(const meta::LiveOpsField& liveOpsField) const;

  // The beginning and the two ends of a play: analytics, score, achievements and the state.

  void LevelStarted() const;
  void LevelCompleted();
  void LevelSkipped();

  std::string levelName;
  std::string levelTextName;  // the caption
  int levelIndex = 0;         // in the play order, as of its last load
  int position = 0;           // sorts the default order
  Worlds levelWorld = Worlds::VuzovIvadi;
  List<std::string> zoomZoneNames;  // items that are assembled in a zone of their own name
  List<Shared<TaskCollection>> taskCollection;
  DownloadState downloadState = DownloadState::InBuild;
  LevelState levelState = LevelState::Locked;
  float levelStartedTime = 0;  // real time
  int maxPoints = 1000;
  float maxPointsTime = 10;
  float zeroPointsTime = 600;

 private:
  bool WasCompleted() const { return levelState == LevelState::Completed || levelState == LevelState::FinalFinished; }
  void ReportEnd() const;
};

}  // namespace room
