/*
 * Level loads and reactions come in here, go to the funnel first, and then steer the hints
 * according to the variant in force. Variant A works through `helpHintTimer` and a list of steps
 * for each level; the other hints are delayed calls, most of them held in routine handles so that
 * a newer one replaces the older. Whether the tutorial runs is worked out afresh from `Prefs` and
 * `Constants::tutorialActive` at each question, so completing or disabling it takes effect at the
 * next check.
 */
#include "guidance/tutorial/tutorial_controller.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/funnel.h"
#include "guidance/tutorial/tutorial_state.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "room/reactions/reaction_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/gameplay_screen.h"
#include "shell/screens/help_dialog.h"

namespace guidance {
namespace {

using enum CauseofResetHelpHintTimer;
using room::Constants;
using room::ReactionController;

constexpr float kFirstHintDelay = 1;
constexpr float kSecondLevelFirstHintDelay = 3.5f;
constexpr float kRepeatDelay = 4;
constexpr float kRepeatDelayOnceAllowed = 3;
constexpr int kFreeHintButton = 7;  // among the help panel's buttons

/// A tutorial level, as variant A sees it.
struct GuidedLevel {
  std::string_view name;
  CauseofResetHelpHintTimer startCause;
  float startHintDelay;
  List<std::string_view> steps;  // the reactions that show the player to be getting on
};

const List<GuidedLevel> kGuidedLevels = {
    {kFirstTutorialLevel, Level_1_Start, 1, {"click_Gym_Ball", "pick_Handle_Item", "use_Handle"}},
    {kSecondTutorialLevel, Level_2_Start, 4, {"open_cabinet", "pick_crowbar", "pick_key", "use_key_on_door"}},
    {kThirdTutorialLevel,
     Level_3_Start,
     1,
     {"box_clicked", "collected_tool_belt_craft", "tool_belt_item_craft", "clicked_on_belt", "collected_cutter",
      "place_cutter", "collect_key", "key_placed"}},
};

// Level names match in any case, while the steps are compared exactly. Null means that variant A
// has no guidance for the level.
const GuidedLevel* GuidedLevelNamed(std::string_view name) {
  return kGuidedLevels.Find([&](const GuidedLevel& level) { return EqualsIgnoringCase(level.name, name); });
}

bool VariantAGuides() { return IsVariantAInForce() && TutorialController::IsTutorialActive(); }
// Stricter than `IsTutorialActive`: after `DisableTutorial` the flag is off, so hints no longer
// repeat, though the tutorial still counts as active.
bool HintsRepeat() { return !Prefs::Has(kTutorialCompleted) && *Constants::tutorialActive; }

void ShowAutomaticHint() {
  if (!IsGuidanceDeclined() && ReactionController::instance) ReactionController::instance->ScheduleHint();
}

void PressHintButton() {
  if (HintManager::instance) HintManager::instance->HintButtonClicked();
}

void RepeatHint() {
  if (HintManager::instance) HintManager::instance->RepeatHint(false);
}

void LiftFingerBlock() {
  if (HintManager::instance) HintManager::instance->RemoveMouseDownBlockReasonsAndAllowHint();
}

/// The button that leads on to a hint; none while something else covers the HUD.
Ref<Node> NextHelpButton() {
  // An open panel comes before the HUD, so the hand points at the next press needed and not at the
  // button that opened the panel.
  if (const auto panel = shell::HelpDialog::instance; panel && panel->node().IsActive()) {
    // A panel with fewer than eight buttons gives null, and `PointAtHelp` then does nothing.
    return panel->helpButtons.HasIndex(kFreeHintButton) ? panel->helpButtons[kFreeHintButton] : nullptr;
  }
  const auto hub = shell::UIManager::instance;
  const auto hud = shell::GameplayScreen::instance;
  return hub && hud && hub->IsGameplayOnlyActive() ? hud->helpButton : nullptr;
}

void PointAtHelp() {
  const auto hand = HintHandController::instance;
  const Ref<Node> button = NextHelpButton();
  if (hand && button) hand->ShowPointerClickOnPosition(button->Child(0), /*loop=*/false, /*ui=*/true);
}

// A plain function pointer carries no captured state that could be gone after the wait. The
// functions passed here look up their instances when called.
Routine WaitAndCall(float seconds, void (*call)()) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

REGISTER(TutorialController) {
  FIELDS(levelName, skipTutorial);
  OPERATIONS(TutorialCompleted, DisableTutorial, StopHintTutorial, ResumeHintTutorial, LogFirstLoadFTU_25_01);
}

TutorialController::TutorialController() : helpHintTimer(*this, PointAtHelp) {}

void TutorialController::Awake() {
  instance = this;
  if (skipTutorial) TutorialCompleted();
}

void TutorialController::Start() {
  // If no reaction controller exists by now, its reactions are not heard, since the connection is
  // not tried again.
  if (ReactionController::instance) ReactionController::instance->hint.Add(this, &TutorialController::StepFromReaction);
}

bool TutorialController::IsTutorialActive() {
  return !Prefs::Has(kTutorialCompleted) && (*Constants::tutorialActive || Prefs::Has(kTutorialDisabled));
}

void TutorialController::LevelLoaded(const std::string& lvlName) {
  levelName = lvlName;
  // Sent before the check below, because the funnel also has to hear of levels loaded after the
  // tutorial has ended.
  ReactionStep(kLevelStartedStep, levelName);
  if (!IsTutorialActive()) return;
  // Variant A switches the automatic hints off at each load and relies on `CallStartHint_v_A`
  // instead; otherwise only the current hint is stopped.
  IsVariantAInForce() ? DisableTutorial() : StopHintTutorial();
}

void TutorialController::StepFromReaction(const std::string& reactionId, room::CompletionType completionType) {
  if (completionType != room::CompletionType::Normal) return;
  ReactionStep(reactionId, levelName);
  if (!VariantAGuides()) return;
  // "use_crowbar" is not among the level's steps, so without this branch it would not restart the
  // reminder. It leaves `lastReaction` as it was.
  if (EqualsIgnoringCase(levelName, kSecondTutorialLevel) && EqualsIgnoringCase(reactionId, "use_crowbar")) {
    helpHintTimer.Reset(Level_2_Crowbar_Anim);
  } else if (RegularNextStep(reactionId)) {
    lastReaction = reactionId;
    helpHintTimer.Reset(NextStep);
  }
}

bool TutorialController::RegularNextStep(const std::string& reactionId) const {
  const GuidedLevel* level = GuidedLevelNamed(levelName);
  if (!level || !level->steps.Contains(reactionId)) return false;
  // On the first level, clicking the ball twice in a row restarts the wait once; after another
  // step, the ball would count again. On the other levels repeats count each time.
  return level->name != kFirstTutorialLevel || !EqualsIgnoringCase(reactionId, lastReaction);
}

void TutorialController::TutorialCompleted() {
  Prefs::Delete(kTutorialDisabled);
  // The checks here ask only whether the key exists, so its text has no effect on them.
  Prefs::SetString(kTutorialCompleted, "sss");
  // Reported under the third level whichever one is loaded, so the step lands in the same chain
  // even when `skipTutorial` completes the tutorial at creation.
  ReactionStep(kCompletionShownStep, kThirdTutorialLevel);
}

void TutorialController::TutorialCompletedClicked() { ReactionStep(kCompletionClickedStep, kThirdTutorialLevel); }

void TutorialController::DisableTutorial() {
  // Hints still waiting are stopped first, or they would appear after the switch-off.
  waitThenShowStartHint.Stop();
  levelStartHint.Stop();
  Prefs::SetString(kTutorialDisabled, "asd");
  // From here on it is the stored `kTutorialDisabled` that keeps `IsTutorialActive` true, until
  // completion deletes it.
  Constants::tutorialActive = false;
  StopHintTutorial();
}

void TutorialController::StopHintTutorial() {
  if (ReactionController::instance) ReactionController::instance->StopCurrentHint();
}

void TutorialController::LogFirstLoadFTU_25_01() { ReportFirstLoad(); }

void TutorialController::ResumeHintTutorial() {
  const float delay = levelName == kSecondTutorialLevel ? kSecondLevelFirstHintDelay : kFirstHintDelay;
  Postpone(waitThenShowStartHint, delay, ShowAutomaticHint);
}

void TutorialController::CallStartHint_v_A() {
  const auto loader = room::LevelManager::instance;
  if (!VariantAGuides() || !loader || !loader->singleLevel) return;
  // The level is taken from the loader, not from `levelName`, which holds the last one reported to
  // `LevelLoaded`.
  const GuidedLevel* level = GuidedLevelNamed(loader->singleLevel->levelName);
  if (!level) return;
  helpHintTimer.Reset(level->startCause);
  // Both waits run side by side. On the second level the hint button is pressed after 4 seconds,
  // while the first reminder is due at 6 seconds plus the click delay, unless something resets it
  // sooner.
  Postpone(levelStartHint, level->startHintDelay, PressHintButton);
}

void TutorialController::HelpDialogOnEnable() { RemindOfHelp(ClickOnHelp); }

bool TutorialController::ShouldSetFreeHint() const { return IsVariantAInForce() || IsGuidanceDeclined(); }

void TutorialController::StopAndHoldHint() {
  if (VariantAGuides()) helpHintTimer.Hold();
}

bool TutorialController::ShouldRemoveBlockReasonMouseUp() {
  // Variant B lifts the block after the click delay, and a new lift of the finger starts that
  // delay again. Variant A lifts it at once. On false nothing has been done about the block, and
  // that is left to the caller.
  if (*Constants::tutorialActive && IsVariantBInForce()) {
    Postpone(tutorialRemoveBlock, Constants::tutorialHintClickDelay, LiftFingerBlock);
    return true;
  }
  if (!VariantAGuides()) return false;
  helpHintTimer.Reset(Default);
  LiftFingerBlock();
  return true;
}

void TutorialController::TutorialHintButtonClicked() { RemindOfHelp(ClickOnFreeHint); }

void TutorialController::ShowHintHHController() {
  if (!HintsRepeat()) return;
  repeatHintCoroutine.Stop();
  repeatHintCoroutine = StartRoutine(RepeatShownHint());
}

void TutorialController::AllowHintHHController() {
  const auto hub = shell::UIManager::instance;
  // `StoredTutorialType` is asked here, not whether variant A is in force, so a stored type A
  // rules this repeat out by itself.
  if (!HintsRepeat() || StoredTutorialType() == TutorialType::TypeA || !hub || !hub->IsGameplayActive()) return;
  // Cancelling first leaves one call pending: allowed at 0 and again at 2 seconds, the hint
  // repeats once, at 5.
  CancelCalls("RepeatHint");
  CallAfter(kRepeatDelayOnceAllowed, RepeatHint, "RepeatHint");
}

void TutorialController::RemindOfHelp(CauseofResetHelpHintTimer cause) {
  if (VariantAGuides()) helpHintTimer.Reset(cause);
}

void TutorialController::Postpone(RoutineHandle& slot, float seconds, void (*call)()) {
  // Without the stop, the earlier routine would go on unheld and make its call as well.
  slot.Stop();
  slot = StartRoutine(WaitAndCall(seconds, call));
}

Routine TutorialController::RepeatShownHint() {
  co_await Seconds(kRepeatDelay);
  // Checked after the first 4 seconds, so a tutorial completed in the meantime drops the extra
  // delay, but the hint is still repeated.
  if (IsTutorialActive()) co_await Seconds(Constants::tutorialHintClickDelay);
  RepeatHint();
}

}  // namespace guidance
