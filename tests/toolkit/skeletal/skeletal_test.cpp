/*
 * Runs the skeleton player, and the components that work through it, on one puppet rig. `Make`
 * builds the node, keeps the player in the fixture and hands back the component under test. A test
 * then calls that component, advances ticks, and reads the outcome from track 0 through `Playing`
 * or from the bones, slots and colour through `Figure`. `Make` has to come first, since both
 * readers go through `player`.
 */
#include "room/reactions/reaction_controller.h"
#include "support/scene_test.h"
#include "toolkit/skeletal/custom_spine_actions.h"
#include "toolkit/skeletal/kx_spine_alpha_control.h"
#include "toolkit/skeletal/kx_spine_controller.h"
#include "toolkit/skeletal/kx_spine_helper.h"
#include "toolkit/skeletal/kx_spine_skeleton_events.h"

using namespace toolkit;
using testing::ElementsAre;

namespace {

class Skeletal : public SceneTest {
 protected:
  /// The puppet with one more component, started.
  template <class T = KxSkeletonPlayer>
  Ref<T> Make(std::string_view component = R"("name": "Puppet")") {
    // The component text is pasted in after a comma, so it must be a whole JSON member; the
    // default is a mere name, for tests that need only the player.
    const auto node = Build(fmt::format(
        R"({{"KxSkeletonPlayer": {{"rig": "tests/puppet/rig.json", "animationName": "Wave"}}, {}}})", component));
    player = node->Get<KxSkeletonPlayer>();
    RunTicks();
    return node->Get<T>();
  }
  std::string Playing() const {
    // An empty track gives "", and a looping entry gets a suffix, so one comparison checks both
    // the animation and its loop flag.
    const SkeletonTracks::Entry* entry = player->Tracks().Current(0);
    return entry ? entry->animation->name + (entry->loop ? " looping" : "") : "";
  }
  Skeleton& Figure() const { return player->GetSkeleton(); }

  Ref<KxSkeletonPlayer> player;
};

TEST_F(Skeletal, ThePlayerWaitsToBeAskedThenStartsAtAFrameAndFades) {
  Make();
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(player->AnimationLenght("Nothing"), 0);

  player->node().SetActive(false);
  player->PlayCustomSpineAnimation(true, 0.03f, 1, 15, true, false, false, "Wave", "", MaskInteraction::None, 1, true);
  EXPECT_FLOAT_EQ(Figure().bones[player->rig->BoneIndex("arm")].angle, 60);
  RunTicks(32);
  // 0.99 is 33 steps of 0.03 after 32 ticks, so the call itself takes the first step. One more
  // would make 1.02, which is cut off at 1.
  EXPECT_NEAR(Figure().color.a, 0.99f, 1e-4);
  RunTicks();
  EXPECT_EQ(Figure().color.a, 1);
  RunSeconds(1.2f);
  EXPECT_FALSE(player->node().IsActive());
}

TEST_F(Skeletal, TheControllerRestartsSwapsBackAndFlips) {
  const auto controller = Make<KX_SpineController>(R"("KX_SpineController": {"flipAnimation": "Doff"})");
  EXPECT_EQ(Playing(), "Idle looping");
  controller->PlayAnimation("Wave");
  RunTicks(10);
  // Playing the animation that is already on starts it again from 0 instead of letting its ten
  // ticks run on.
  controller->PlayAnimation("Wave");
  EXPECT_EQ(player->Tracks().Current(0)->time, 0);

  controller->PlayAnimationLoop("Blink");
  controller->PlayPrevious();
  EXPECT_EQ(Playing(), "Wave");
  // The second call swaps back to the looping Blink, which is therefore what returns once the
  // flip's Doff is over.
  controller->PlayPrevious();
  controller->Flip();
  EXPECT_EQ(Playing(), "Doff");
  EXPECT_EQ(player->node().LocalScale().x, -1);
  RunSeconds(0.6f);
  EXPECT_EQ(Playing(), "Blink looping");

  controller->SetColor("Red");
  EXPECT_EQ(Figure().color, (Color{1, 0, 0, 1}));
  // An unknown colour name gives the clear colour; the red set before is not kept.
  controller->SetColor("reddish");
  EXPECT_EQ(Figure().color, Color::Clear());
}

TEST_F(Skeletal, AnAuthoredLoopGoesRoundUntilSomethingIsPlayed) {
  const auto controller = Make<KX_SpineController>(R"("KX_SpineController": {"animationLoops": [{"animations": [
      {"animationName": "Blink", "animationDuration": 2, "loop": true}, {"animationName": "Wave", "animationDuration": 1}]}]})");
  controller->StartAnimationLoop(0);
  // An index out of range leaves the running loop alone: Blink holds until 2 s, Wave until 3 s,
  // then Blink comes round again.
  controller->StartAnimationLoop(-1);
  RunSeconds(2.5f);
  EXPECT_EQ(Playing(), "Wave");
  RunSeconds(1);
  EXPECT_EQ(Playing(), "Blink looping");
  controller->PlayAnimation("Doff");
  // Longer than a whole round of 3 s, so a loop that was still running would have replaced Doff by
  // now.
  RunSeconds(4);
  EXPECT_EQ(Playing(), "Doff");
}

TEST_F(Skeletal, AListRefillsItsTrackFromItsOwnCompletion) {
  Make<KxSpineSkeleton>(
      R"("KxSpineSkeleton": {"skeleton": ".", "animations": [{"animation": "Wave"}, {"animation": "Blink", "loop": true}]})")
      ->SetLoopAnimations();
  // This quarter second puts the looks between the switches, at 1.25, 1.75, 2.75 and 3.25 s.
  RunSeconds(0.25f);
  for (const char* name : {"Blink looping", "Wave", "Blink looping", "Wave"}) {
    RunSeconds(Playing() == "Wave" ? 1 : 0.5f);
    EXPECT_EQ(Playing(), name);
  }
  EXPECT_EQ(KxSpineHelper::KX_SpineAddAnimation(player, List<KxSpineHelper::SpineAnimation>{{"Idle"}, {"Blink"}},
                                                {.delay = 1}),
            2);
}

TEST_F(Skeletal, EventsBecomeReactionsAFrameLater) {
  List<std::string> heard;
  // Built before the subscription below, which goes through the controller's static instance.
  Build(R"({"ReactionController": {}})");
  room::ReactionController::instance->hint.Add(
      [&](const std::string& id, room::CompletionType) { heard.push_back(id); });
  const auto events = Make<KxSpineSkeletonEvents>(R"("KxSpineSkeletonEvents": {})");
  player->Tracks().Play(0, "Blink", true);
  RunTicks(42);
  EXPECT_EQ(heard.Count(), 1);
  RunTicks();
  EXPECT_THAT(heard, ElementsAre("Blinked", "Blinked"));
  // The id was heard twice but is listed once.
  EXPECT_THAT(events->reactionId, ElementsAre("Blinked"));
}

TEST_F(Skeletal, ASlotDisabledForGoodStaysEmptyWhateverIsKeyed) {
  const auto actions = Make<CustomSpineActions>(
      R"("CustomSpineActions": {"editParts": ["hat", "arm"], "disableOnStartParts": ["arm"]})");
  EXPECT_FALSE(Figure().FindSlot("arm")->attachment);
  actions->DisablePermanently("hat");
  actions->PlayAnimation("Doff");
  // EnableAll brings back the arm, which was only disabled at the start, but not the hat; that
  // takes the call made for it below.
  actions->EnableAll();
  EXPECT_FALSE(Figure().FindSlot("hat")->attachment);
  EXPECT_TRUE(Figure().FindSlot("arm")->attachment);
  actions->EnableSlotThatWasPermanentlyDisabled("hat");
  RunTicks();
  EXPECT_TRUE(Figure().FindSlot("hat")->attachment);
  EXPECT_EQ(Figure().FindSlot("hat")->color.a, 0);
}

TEST_F(Skeletal, AFadeOutStartsFromFullOpacity) {
  const auto control = Make<KxSpineAlphaControl>(R"("KxSpineAlphaControl": {"startInvisible": true})");
  EXPECT_EQ(Figure().color.a, 0);
  control->FadeIn(5);
  RunTicks(10);
  control->FadeOut(0.5f);
  // Read before another tick runs: the fade out jumps up to full instead of going on from the
  // little that ten ticks of fading in had reached.
  EXPECT_GT(Figure().color.a, 0.9f);
  RunSeconds(1);
  EXPECT_EQ(Figure().color.a, 0);
}

TEST_F(Skeletal, TheRandomPlayerHidesAndComesBackPlaying) {
  Make(R"("RandomSpineAnimationPlayer": {})");
  RunSeconds(11.9f);
  EXPECT_FALSE(player->node().IsActive());
  RunSeconds(18.2f);
  EXPECT_TRUE(player->node().IsActive());
  EXPECT_EQ(Playing(), "Wave");
}

}  // namespace
