#pragma once

#include "room/levels/level_manager.h"
#include "room/reactions/completion_type.h"

namespace platform {
class Animator;
}

namespace room {

/// Which levels the player has, in which order, and the way from one to the next.
///
/// The *active* level is the first that is neither completed nor skipped; the *started* one is on screen. They differ
/// during a replay. level_order.cpp builds the order, level_flow.cpp moves through it.
class LevelOrder final : public Component {
 public:
  /// The stored and remote form of a list of levels.
  struct LevelsOrderList {
    static void Describe(Type<LevelsOrderList>& type);
    List<std::string> levelNames;
  };

  static void Describe(Type<LevelOrder>& type);
  static inline Ref<LevelOrder> instance;
  static inline Static<bool> allLevelsFinished;

  LevelOrder() { instance = this; }

  // The order.

  /// Reshapes `defaultLevels` by the stored order and black list, then builds the play order.
  void SortLevelsByOrder(bool loadLevelAfterGenerate);
  /// Builds `finalLevels` from the stored states: passed levels, the active one, the locked rest.
  void GenerateLevels(bool loadLevelAfterGenerate);
  void FetchLevelOrderCompleted() { SortLevelsByOrder(false); }
  void FetchLevelOrderFailed() { SortLevelsByOrder(false); }
  /// Protects the loader's level from any later black list.
  void ForbidLevelFromBlacklisting();
  std::string GetDefaultLevelOrder() const;
  static std::string GetDefaultBlackList();
  static std::string GetEmptyBlackList();

  int GetActiveLevelIndex() const { return activeLevelIndex; }
  int GetCurrentLevelIndex() const { return startedLevelIndex; }
  /// `Locked` for an index outside the play order.
  SingleLevel::LevelState GetLevelState(int levelIndex) const;
  bool AreAllLevelsCompleted() const;
  /// Skipped ones too.
  int CountCompletedLevels() const;
  /// These two wrap around, and give none for a level that is not in the list.
  Shared<SingleLevel> GetNextDefaultSingleLevel(const Shared<SingleLevel>& current) const;
  Shared<SingleLevel> GetPreviousDefaultSingleLevel(const Shared<SingleLevel>& current) const;

  // Downloads.

  void StartCheckAllLevelsDownloadState();
  /// True when the player is about to run out of downloaded levels.
  bool IsWallHit() const;

  // Into a level.

  void ContinueLoading();
  void SpawnActiveLevel();
  void LoadLevelFromScene();
  /// Goes on after the loader's level was black-listed.
  void SpawnLevelFromStopped();
  /// The loader has started a level.
  void LevelLoaded();
  /// The player enters the active level, unless the download wall stops them.
  void ActiveLevelStarted();
  void HideLoadingLevelStarted();
  void AnimateCameraToLevel();
  /// Without `forceLoad`, an active level that is already loaded goes on where it was.
  void SpawnLevelByIndex(int index, bool forceLoad);
  void NextLevel();
  void PreviousLevel();
  void ForceRestartLevel();
  void RestartLevel() { ForceRestartLevel(); }
  void LoadFinalLevelAgain();
  /// Rebuilds the order from restored states and loads its active level.
  void LoadLevelAfterLoadProgress();

  // Out of a level.

  Routine WaitAndFinishLevel(float delay);
  void ShowLevelOrTutorialDoneDialog();
  /// The tutorial is running, and this is its last level.
  static bool IsTutorialOver();
  /// After the tutorial's last level: completes it, and shows its dialog in place of the level's. Otherwise false.
  bool FinishTutorialIfOver();
  /// The last of the dialogs that follow a level has closed.
  void LevelCompletedDialogClosed();
  /// To the main menu. The active level keeps its progress.
  void ExitNotFinishedLevel();
  /// To the main menu, or from a replay to the level select. The progress is lost.
  void ResetLevelAndGoToMainMenu();

  // Starting over: the first, then the second.

  void SetLevelsActiveGamePlay();
  void ResetProgress();

  // For testing. Only the first stores anything.

  void ResetLevelProgress();
  void LockAllLevelsAfterFirst();
  void UnLockAllLevels();
  void UnLockFirstNLevels();
  void GenerateLevelIndexes();

  List<Shared<SingleLevel>> defaultLevels;  // all levels as authored; from the start on, as reshaped
  List<Shared<SingleLevel>> finalLevels;    // the play order
  int activeLevelIndex = 0;
  int startedLevelIndex = 0;
  bool isActiveLevelPlaying = true;
  bool backToLevelSelect = false;
  bool unlockAllLevels = false;  // for testing: every level counts as completed
  bool loadFromScene = false;    // for testing: plays the level that the loader was given

 private:
  void Awake() override { KeepAcrossScenes(node()); }
  void Start() override;

  void Reshape(const List<std::string>& blackList);
  void LeaveBlackListedLevel(const List<std::string>& blackList, bool loadLevelAfterGenerate);
  void AppendFinalLevels();
  void AppendActive(const Shared<SingleLevel>& level);
  void EnsureActiveLevel();
  void CompleteFirstLevels(int count);
  Routine CheckAllLevelsDownloadState();

  void Hold(int index);
  void ReplaceLevel(LevelManager::TypeOfLoading typeOfLoading);
  void LoadActiveLevel(LevelManager::TypeOfLoading typeOfLoading);
  void ShowCaption(int index);
  void BeginPlay();
  void LevelFinishedReaction(const std::string& reactionId, CompletionType completionType);
  void Advance(bool finished);
  Routine WaitAndShowLevelDoneDialog(float waitTime);
  void WaitAndLoadNewLevel();
  Routine WaitForLoad();
  void OpenLevelSelect();
  void WaitAndLoadWhenExit();
  Routine WaitAndSpawnByIndexLevelAndActivateMainMenu(int index, bool chooseLvl);
  Routine WaitAndSpawnByIndexLevel(int index);
  void WaitAndSpawnActive();
  Routine CloseGameplayMenu();

  Shared<List<Shared<SingleLevel>>> authoredLevels;
  Ref<LevelManager> levelManager;
  Ref<Text> levelText;
  Ref<Animator> cameraAnimator, playSectionAnimator;
  RoutineHandle downloadCheck, introWait;
  bool temploadLevelAfterGenerate = false;
  bool foundActive = false;
  bool levelFinishedCalled = false;  // this play has had its finish or skip
  bool checkedAddressablesLevels = false;
  bool loadFinalAgain = false;
};

}  // namespace room
