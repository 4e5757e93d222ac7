#pragma once

#include "game.h"
#include "guidance/tutorial/help_hint_timer.h"
#include "room/reactions/completion_type.h"

namespace guidance {

/// The tutorial of the first three levels: whether it runs, and when it makes the hand point. It also offers every
/// reaction to the funnel.
class TutorialController final : public Component {
 public:
  static void Describe(Type<TutorialController>& type);
  static inline Ref<TutorialController> instance;
  TutorialController();

  /// True until the tutorial is completed, on its levels and also on any other once its hints have been switched off.
  static bool IsTutorialActive();

  void LevelLoaded(const std::string& lvlName);
  void StepFromReaction(const std::string& reactionId,
                        room::CompletionType completionType = room::CompletionType::Normal);
  void ZoomZoneOpened(const std::string& name) { StepFromReaction(name); }
  void TutorialCompleted();
  void TutorialCompletedClicked();
  /// Switches the automatic hints off; the tutorial still counts as running.
  void DisableTutorial();
  void StopHintTutorial();
  const std::string& ReturnLevelName() const { return levelName; }
  void LogFirstLoadFTU_25_01();

  // For the HUD and its help panel.

  /// A level's first automatic hint.
  void ResumeHintTutorial();
  /// Variant A's first hint, and its reminders of the help button.
  void CallStartHint_v_A();
  void HelpDialogOnEnable();
  /// Whether the help panel gives its hints for nothing during the tutorial.
  bool ShouldSetFreeHint() const;

  // For the hint manager.

  void StopAndHoldHint();
  void StopTutorialRemoveBlockCoroutine() { tutorialRemoveBlock.Stop(); }
  /// A finger has lifted. True when the tutorial sees to lifting the block on hints, now or later.
  bool ShouldRemoveBlockReasonMouseUp();
  void TutorialHintButtonClicked();

  // For the hand.

  void ShowHintHHController();
  void StopRepeatHintCoroutineHHController() { repeatHintCoroutine.Stop(); }
  void AllowHintHHController();

  std::string levelName;  // last reported loaded

 private:
  void Awake() override;
  void Start() override;

  bool RegularNextStep(const std::string& reactionId) const;
  void RemindOfHelp(CauseofResetHelpHintTimer cause);
  /// Replaces the routine in `slot` by one that waits and then calls.
  void Postpone(RoutineHandle& slot, float seconds, void (*call)());
  Routine RepeatShownHint();

  bool skipTutorial = false;  // completes the tutorial at creation
  std::string lastReaction;   // the last one that counted as a step of variant A
  RoutineHandle waitThenShowStartHint, levelStartHint, repeatHintCoroutine, tutorialRemoveBlock;
  HelpHintTimer helpHintTimer;
};

}  // namespace guidance
