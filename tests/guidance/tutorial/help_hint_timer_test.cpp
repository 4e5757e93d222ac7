/*
 * Records when the timer asks for a pointer and compares the times, to within 0.1 seconds, with
 * those expected after each reset or hold. Each expectation counts from its own start, not from
 * the reset.
 */
#include "guidance/tutorial/help_hint_timer.h"

#include "guidance/tutorial/tutorial_state.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "support/scene_test.h"

namespace guidance {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

class HelpHintTimerTest : public SceneTest {
 protected:
  using enum CauseofResetHelpHintTimer;
  HelpHintTimerTest() { room::Constants::tutorialActive = true; }

  /// Runs that long, and expects pointers at these seconds from now.
  void ExpectPointers(float seconds, std::vector<float> expected) {
    since = Time::Now();
    pointers.clear();
    RunSeconds(seconds);
    EXPECT_THAT(pointers, Pointwise(FloatNear(0.1f), expected));
  }

  float since = 0;
  std::vector<float> pointers;
  HelpHintTimer timer{*Build("{}")->Add<Component>(), [this] { pointers.push_back(Time::Now() - since); }};
};

TEST_F(HelpHintTimerTest, PointsInPairsUntilTheTutorialIsCompleted) {
  timer.Reset(Level_1_Start);
  // Pointers come 2.5 seconds apart in a pair, and the next pair starts 10 seconds after the last
  // one ended: 8, 10.5, 20.5, 23.
  ExpectPointers(25, {8, 10.5f, 20.5f, 23});
  Prefs::SetString(kTutorialCompleted, "sss");
  ExpectPointers(30, {});
}

TEST_F(HelpHintTimerTest, ATouchHastensOnlyAReminderThatItCutShort) {
  timer.Reset(NextStep);
  RunSeconds(13);
  timer.Hold();
  ExpectPointers(20, {});
  timer.Reset(Default);
  // The hold cut a reminder short, so the next comes after 2 seconds. This pair is then complete,
  // and the reset after it waits the full 12.
  ExpectPointers(5, {2, 4.5f});

  timer.Hold();
  timer.Reset(Default);
  ExpectPointers(13, {12});
}

TEST_F(HelpHintTimerTest, LesserCausesWaitUntilAWeightierOneHasPointedTwice) {
  timer.Reset(Level_2_Start);
  timer.Reset(ClickOnHelp);
  timer.Reset(Default);
  ExpectPointers(13, {10, 12.5f});

  timer.Reset(ClickOnHelp);
  timer.Reset(Default);
  // The help click now counts, and the default cause after it doesn't push its pointer back.
  ExpectPointers(1, {0.2f});
}

}  // namespace
}  // namespace guidance
