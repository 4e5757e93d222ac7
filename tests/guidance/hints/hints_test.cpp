/*
 * Plays short levels, written as step strings, and checks where the hint hand taps and what the
 * wallet pays for it. The fixture loads a scene, fills the wallet and opens the game menu; each
 * test then sets up a level with Play, presses the hint button or clicks things, and lets time run
 * before it looks at the hand. The managers are reached through static instances, so the scene has
 * to be loaded before any helper is used.
 */
#include "guidance/hints/hint_hand_controller.h"
#include "guidance/hints/hint_manager.h"
#include "meta/economy/economy_manager.h"
#include "platform/animation/animator.h"
#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/stage_test.h"
#include "shell/dialogs/ui_manager.h"

namespace guidance {
namespace {

using namespace room;
using HandPose = HintHandController::HandAnimationStates;

class HintsTest : public StageTest {
 protected:
  using enum HintManager::HintBlockReason;
  HintsTest() {
    Instantiate(Document("tests/hints/scene.json"));
    RunTicks();
    // Both balances start at 5, and the tests count from there: one paid hint leaves 4.
    Wallet().hintsBalance = Wallet().skipsBalance = 5;
    shell::ShowDialog(shell::DialogIDs::GamePlayMenu);
    ReactionController::instance->hint.Add([this](const std::string& id, CompletionType) { heard.push_back(id); });
  }

  // The steps are quoted strings parted by commas, pasted into a JSON array. The level is assigned
  // before the three Setup calls, so that they find the new one.
  static void Play(const std::string& steps) {
    const Json level = Json::Parse(R"({"levelName": "Test", "steps": [)" + steps + "]}");
    SingleLevelController::instance->level = Reader(level, {.source = "test"}).As<Shared<SingleLevel>>();
    SingleLevelController::instance->Setup();
    Hints().Setup();
    Hands().Setup();
  }
  // Meets the condition directly, without a touch, and then refreshes the tasks so that the hints
  // see the step as done.
  static void Click(const std::string& name) {
    SingleLevelController::instance->CheckAndExecuteCondition(ConditionEvent::Clicked, name);
    SingleLevelController::instance->RefreshTaskCollection();
  }

  static HintManager& Hints() { return *HintManager::instance; }
  static HintHandController& Hands() { return *HintHandController::instance; }
  static meta::UserInventory& Wallet() { return *meta::EconomyManager::instance->inventory; }
  static auto Pose() { return HandPose(Hands().node().Child(0)->Get<Animator>()->GetInteger("animIndex")); }
  /// The x of the tapping hand a second from now, or 0.
  static float TapsAt() {
    // 0 stands for a hand that isn't tapping, so a thing to be pointed at must not lie at x = 0.
    RunSeconds(1);
    return Pose() == HandPose::TapLoop ? Hands().node().Position().x : 0;
  }
  int Heard(const std::string& id) const { return static_cast<int>(std::ranges::count(heard, id)); }

  List<std::string> heard;
};

TEST_F(HintsTest, OneHintPaysForItsGroupAndOnlyAPressOpensTheNext) {
  Play(R"("never: Clicked c; hint none", "one: Clicked a", "two: Clicked b; hint one", "three: Clicked c; after two")");
  Hints().HintButtonClicked();
  EXPECT_EQ(TapsAt(), 1);
  Click("a");
  // Steps one and two form a group, so this second press moves the hand to b without another
  // payment: the balance stays at 4 and the use is reported once.
  Hints().HintButtonClicked();
  EXPECT_EQ(TapsAt(), 2);
  EXPECT_EQ(Wallet().hintsBalance, 4);
  EXPECT_EQ(Heard(kHintUsed), 1);

  Click("b");
  Hands().StopHint();
  Hints().RepeatHint(false);
  EXPECT_EQ(TapsAt(), 0);
  // With nothing left to pay, a press still opens the next group, and the balance stays at 0
  // instead of turning negative.
  Wallet().hintsBalance = 0;
  Hints().HintButtonClicked();
  EXPECT_EQ(TapsAt(), 3);
  EXPECT_EQ(Wallet().hintsBalance, 0);
}

TEST_F(HintsTest, ATutorialSearchOpensAGroupForFreeButShowsItOnlyInPlay) {
  Play(R"("one: Clicked a")");
  shell::CloseDialog(shell::DialogIDs::GamePlayMenu);
  // No button is pressed here, so the balance stays at 5. The call with true leaves the hand away,
  // and the one with false brings it to a.
  Hints().TasksChanged(true);
  EXPECT_EQ(TapsAt(), 0);
  Hints().TasksChanged(false);
  EXPECT_EQ(TapsAt(), 1);
  EXPECT_EQ(Wallet().hintsBalance, 5);
}

TEST_F(HintsTest, AHeldBackHintShowsOnceEveryReasonIsGone) {
  Play(R"("one: Clicked a")");
  // Holds for an open dialog add up: two were made, so the first removal changes nothing and the
  // second lets the hand appear. The press in between is paid for while the hint is still held.
  for (const auto reason : {DialogOpen, DialogOpen, MouseDown, MouseDown}) Hints().StopAndHoldHint(reason);
  Hints().HintButtonClicked();
  EXPECT_EQ(Wallet().hintsBalance, 4);
  Hints().RemoveBlockReason(DialogOpen);
  EXPECT_EQ(TapsAt(), 0);
  Hints().RemoveBlockReason(DialogOpen);
  EXPECT_EQ(TapsAt(), 1);
}

TEST_F(HintsTest, AThingThatIsNotThereYetIsLookedForAgain) {
  Play(R"("one: Clicked late")");
  Hints().HintButtonClicked();
  RunSeconds(3);
  EXPECT_EQ(Pose(), HandPose::Default);
  SceneRoot().FindDescendant("late")->SetActive(true);
  EXPECT_EQ(TapsAt(), 4);
  EXPECT_EQ(Wallet().hintsBalance, 4);
}

TEST_F(HintsTest, TheHandPointsAtAThingsPlacePlusItsWrittenOffsetAlone) {
  // The colliders are centred 2 to the right of their things, which must not count: d is pointed
  // at 5, not 7, and e at 6 + 0.5 = 6.5.
  Build(R"({"children": [
    {"name": "d", "at": [5, 0], "BoxCollider": {"size": [1, 1], "center": [2, 0]}, "InteractablePivotOffset": {},
     "InteractableCollection": "d"},
    {"name": "e", "at": [6, 0], "BoxCollider": {"size": [1, 1], "center": [2, 0]},
     "InteractablePivotOffset": {"pivotOffset": [0.5, 0]}, "InteractableCollection": "e"}]})");
  RunTicks();
  Play(R"("one: Clicked d", "two: Clicked e; after one")");
  Hints().HintButtonClicked();
  EXPECT_EQ(TapsAt(), 5);
  Click("d");
  Hints().HintButtonClicked();
  EXPECT_EQ(TapsAt(), 6.5f);
}

TEST_F(HintsTest, AFingerEndsADragInMidGlideButTheHintCountsAsActiveOnce) {
  Play(R"("one: DroppedOn a c")");
  Hints().HintButtonClicked();
  // After 2.26 seconds the hand is about halfway from a at 1 to c at 3, hence 2 with a tolerance
  // of 0.3.
  RunSeconds(1.2f + 0.66f + 0.4f);
  EXPECT_NEAR(Hands().node().Position().x, 2, 0.3);
  Hints().StopAndHoldHint(MouseDown);
  RunTicks(2);
  EXPECT_EQ(Hands().node().Position(), Vec3(1000, 1000, 0));
  // Asking clears the answer, so the order of these two lines matters.
  EXPECT_TRUE(Hands().isHintActive());
  EXPECT_FALSE(Hands().isHintActive());
}

TEST_F(HintsTest, ALevelIsSkippedOnce) {
  for (const int skips : {1, 2}) {
    Play(R"("one: Clicked a")");
    Hints().SkipButtonClicked();
    Hints().SkipButtonClicked();
    // The reports pile up over both rounds, so the expected count is 1 and then 2, while the
    // balance goes from 4 to 3.
    EXPECT_EQ(Heard(kLevelSkipped), skips);
    EXPECT_EQ(Wallet().skipsBalance, 5 - skips);
  }
}

}  // namespace
}  // namespace guidance
