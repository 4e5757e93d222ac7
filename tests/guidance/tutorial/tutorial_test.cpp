/*
 * Checks when the tutorial counts as active, when its hints are off, and which steps it records.
 * The results are read from the stored preferences and from static constants, which the tests also
 * set to bring about a state.
 */
#include "guidance/tutorial/funnel.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "guidance/tutorial/tutorial_state.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "shell/dialogs/ui_manager.h"
#include "support/scene_test.h"

namespace guidance {
namespace {

using room::Constants;

class TutorialTest : public SceneTest {
 protected:
  Ref<Node> scene = Build(R"({"UIManager": {}, "TutorialController": {}})");
  TutorialController& tutorial = *scene->Get<TutorialController>();
};

TEST_F(TutorialTest, RunsOnWithItsHintsOffAndThenGivesThemFree) {
  EXPECT_FALSE(tutorial.IsTutorialActive());
  Constants::tutorialActive = true;
  Prefs::SetInt(kTutorialTypeIndex, static_cast<int>(TutorialType::DefaultWithButton));
  EXPECT_FALSE(tutorial.ShouldSetFreeHint());

  tutorial.DisableTutorial();
  EXPECT_TRUE(tutorial.IsTutorialActive());
  EXPECT_TRUE(tutorial.ShouldSetFreeHint());

  tutorial.TutorialCompleted();
  // Set again, so that the false below comes from the completion and not from this flag.
  Constants::tutorialActive = true;
  EXPECT_FALSE(tutorial.IsTutorialActive());
  EXPECT_FALSE(Prefs::Has(kTutorialDisabled));
}

TEST_F(TutorialTest, ALoadSwitchesHintsOffInVariantAAlone) {
  Constants::tutorialActive = true;
  tutorial.LevelLoaded("Location_25_01");
  EXPECT_FALSE(Prefs::Has(kTutorialDisabled));
  // The same kind of load left no mark before the variant was set, so the mark below is due to
  // variant A.
  Constants::tutAbTestState = Constants::TutABTestState::A;
  tutorial.LevelLoaded("Location_26_01");
  EXPECT_TRUE(Prefs::Has(kTutorialDisabled));
}

TEST_F(TutorialTest, AStepIsRecordedOnlyByItsExactTriggerAfterTheStepBefore) {
  tutorial.LevelLoaded("Location_01_01");
  // None of these four may count: another trigger, the right one in other letter case, the name of
  // the step itself, and the right trigger with the wrong completion type.
  tutorial.StepFromReaction("place_note");
  tutorial.StepFromReaction("Collect_Note");
  tutorial.StepFromReaction("002_note_collected");
  tutorial.StepFromReaction("collect_note", room::CompletionType::BeforeHint);
  EXPECT_EQ(*Constants::step_before_times_up_glob_param, "details_01_01_001_level_started");

  tutorial.StepFromReaction("collect_note");
  // The key is the step name followed by the numbers of the level.
  EXPECT_EQ(Prefs::GetString("002_note_collected_01_01"), "done");
  EXPECT_FALSE(Prefs::Has("003_note_used_01_01"));

  // Loading the level again goes back to its first step, although the second is already recorded.
  tutorial.LevelLoaded("Location_01_01");
  EXPECT_EQ(*Constants::step_before_times_up_glob_param, "details_01_01_001_level_started");
}

TEST_F(TutorialTest, FirstRunEventsKeepToTheFirstRunAndTheirLevels) {
  ReactionStep("win_dialog_imp", "Location_26_01");
  EXPECT_FALSE(Prefs::Has("ftu_25_01_006"));
  ReactionStep(kCompletionShownStep, "Location_01_01");
  EXPECT_FALSE(Prefs::Has("ftu_25_01_008"));
  // An empty level name is accepted where that of another level was not.
  ReactionStep(kCompletionShownStep, "");
  EXPECT_TRUE(Prefs::Has("ftu_25_01_008"));

  // After the first run the detailed step is still recorded, but the first-run event is not.
  shell::UIManager::instance->firstTimeUser = false;
  tutorial.LevelLoaded("Location_25_01");
  EXPECT_TRUE(Prefs::Has("details_25_01_001_tut_1_started"));
  EXPECT_FALSE(Prefs::Has("ftu_25_01_001"));
}

}  // namespace
}  // namespace guidance
