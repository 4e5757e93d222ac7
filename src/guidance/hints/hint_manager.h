#pragma once

#include "game.h"

namespace room {
struct SingleLevel;
struct TaskCondition;
}  // namespace room

namespace guidance {

/// Decides what the next hint points at and what it costs, and skips levels and mini-games.
///
/// The target is the first open condition of the level. The first hint of a hint group costs one hint and opens the
/// group; further hints within it are free. The wallet is never asked first: the help dialog decides what can be
/// pressed.
class HintManager final : public Component {
 public:
  enum class HintBlockReason { MouseDown, DialogOpen, Default };

  static void Describe(Type<HintManager>& type);
  static inline Ref<HintManager> instance;

  /// A level has loaded: no group is open.
  void Setup();

  // The buttons of the help dialog.

  void HintButtonClicked();
  /// Opens a new group for free.
  void TutorialHintButtonClicked();
  void HintMiniGameButtonClicked();
  /// These two ignore a press on what is already being skipped.
  void SkipButtonClicked();
  void SkipMiniGameClicked();

  // Searches.

  /// Shows the first open condition. One in a new group needs either flag, and is charged unless `tutorialActive`.
  void FindNextCondition(bool checkForNewGroup, bool tutorialActive);
  void TasksChanged(bool tut) { FindNextCondition(false, tut); }
  void RepeatHint(bool tutorial);
  void FindNextConditionFromBlockedHint() { FindNextCondition(false, isHintForTutorialActive); }
  /// A pause that cut a hint short is over.
  void ShouldHintFromDialogDone();

  // Showing.

  void ShowHintForZoomZone(std::string zoomZone);
  void ShowStandardHintForCondition(const room::TaskCondition& condition);
  /// In the room view, glides the camera to the zone or else to the last of the names, as soon as that is there.
  void CheckIfVisible(const List<std::string>& interactableNames, const std::optional<std::string>& zoomZone,
                      bool isDrag, bool forceDontZoom);
  std::string GetActiveZone() const;

  // A block holds back only the hand: searches still open groups, charge and move the camera.

  void StopAndHoldHint(HintBlockReason reason);
  void RemoveBlockReason(HintBlockReason reason);
  void RemoveMouseDownBlockReasons();
  void RemoveMouseDownBlockReasonsAndAllowHint();
  void AllowHint();
  bool IsHintEnabled() const { return hintEnabled; }

  // What comes next.

  /// The reaction id of the first open condition; empty when there is none.
  std::string GetNextCondition() const;
  /// The first open condition lies in the group that is paid for.
  bool IsNextHintRepeatOfPrevious() const;
  bool HasUnfinishedTasksInActiveGroup() const { return IsNextHintRepeatOfPrevious(); }
  /// The group after the open one waits for a mini-game.
  bool IsMiniGameNext() const;
  /// An open task that follows a finished collection ends the level.
  bool IsFinishLevelNext() const;

  Shared<room::SingleLevel> currentLevel;
  int activeHintGroup = -1;  // the group that is paid for

 private:
  void Awake() override { instance = this; }
  void Start() override;

  Routine MoveCameraWhenFound(std::string name, bool isDrag, bool dontZoom);

  bool hintEnabled = true;
  bool isHintForTutorialActive = false;  // of the latest search
  List<HintBlockReason> blockReasons;    // one may stand several times
  RoutineHandle visibilityCheck;
  bool levelSkipped = false;
};

}  // namespace guidance
