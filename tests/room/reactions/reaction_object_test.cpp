/*
 * Covers effects written as short texts, from broadcast to result: a ReactionObject is built from
 * them, a reaction id is broadcast, and after the clock has run the tests look at the nodes,
 * animators or the record of broadcasts. Its neighbours are covered too: the tutorial's hint,
 * which is timed by the effects, the simulator, which sends broadcasts of its own, and the order
 * of analytics steps.
 */
#include "room/reactions/reaction_object.h"

#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "room/reactions/level_events.h"
#include "room/reactions/reaction_simulator.h"
#include "room/rules/rules_test.h"
#include "shell/countdown/timer_controller.h"
#include "toolkit/skeletal/kx_skeleton_player.h"

namespace room {
namespace {

class ReactionTest : public RulesTest {
 protected:
  /// A subscribed reaction object, with a child called Lamp.
  static Ref<Node> Reactor(const std::string& effects, const std::string& more = "") {
    // The extra components go before the effects, so they must end with a comma. The effects are a
    // list of quoted JSON strings.
    const Ref<Node> node =
        Build(R"({"children": [{"name": "Lamp"}], )" + more + R"("ReactionObject": [)" + effects + "]}");
    ReactionObject::InitializeAllBelow(*node);
    return node;
  }

  static void Broadcast(const std::string& id, CompletionType type = CompletionType::Normal) {
    ReactionController::instance->InvokeReaction(id, type);
  }
};

TEST_F(ReactionTest, AnEffectAnswersItsIdItsKindOfBroadcastAndItsLevel) {
  // Gives the levelName conditions below something to match.
  rules().level = MakeShared<SingleLevel>({.levelName = "Here"});
  const struct {
    std::string effect;
    CompletionType type;
    bool plays;
  } cases[] = {
      {"go: Toggle Lamp", CompletionType::Normal, true},
      {"go: Lamp:SetActive(false)", CompletionType::Normal, true},
      {"gone: Toggle Lamp", CompletionType::Normal, false},
      {"go: Toggle Lamp", CompletionType::Undone, false},
      {"go (Undone): Toggle Lamp", CompletionType::Normal, false},
      {"go (BeforeHint): Toggle Lamp", CompletionType::BeforeHint, true},
      {"go: Toggle Lamp levelName=Here", CompletionType::Normal, true},
      {"go: Toggle Lamp levelName=There", CompletionType::Normal, false},
  };
  for (const auto& [effect, type, plays] : cases) {
    const Ref<Node> node = Reactor('"' + effect + '"');
    ReactionObject::InitializeAllBelow(*node);  // a second subscription would toggle twice
    Broadcast("go", type);
    RunTicks();
    // Lamp starts switched on, so being off means that the effect played exactly once. An effect
    // without a kind in parentheses answers a Normal broadcast but not an Undone one.
    EXPECT_EQ(!node->Child(0)->IsActiveSelf(), plays) << effect;
  }
}

TEST_F(ReactionTest, EffectsOverlapWhileTheirNodeIsOffAndSurviveIt) {
  // Delays count from the broadcast, not from the effect before. The node switches itself off at 0
  // and on again at 1, so the later effects have to run on while it is inactive.
  const Ref<Node> node = Reactor(R"x("go: Toggle; +1 Toggle; +2 Toggle; +2 Animation pop; +2 Lamp:SetActive(false)")x",
                                 R"("Animator": {},)");
  Broadcast("go");
  RunSeconds(0.5f);
  EXPECT_FALSE(node->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(node->IsActive());
  // Destroyed at 1.5 seconds, with three effects still due at 2; the run beyond that point must
  // pass without touching the node.
  Destroy(node);
  RunSeconds(1);
}

TEST_F(ReactionTest, AnimatorParametersAreFlippedOrParsed) {
  const auto animator =
      Reactor(R"("go: Animation Bool open; Animation Integer n 2; Animation Integer n many")", R"("Animator": {},)")
          ->Get<Animator>();
  // Each broadcast flips the Bool, which gives true and then false.
  for (const bool open : {true, false}) {
    Broadcast("go");
    RunTicks(2);
    EXPECT_EQ(animator->GetBool("open"), open);
  }
  // "many" is no number and leaves the 2 in place, though its effect comes later.
  EXPECT_EQ(animator->GetInteger("n"), 2);
}

TEST_F(ReactionTest, AnOutroStopsTheCountdownBeforeItsDelay) {
  int stops = 0;
  shell::TimerController::timerStop->Add([&] { ++stops; });
  Reactor(R"x("leave: +3 @KX_CharacterHelper.Outro()")x");
  Broadcast("leave");
  // No time has passed since the broadcast, so the stop does not wait for the 3 seconds of its
  // effect.
  EXPECT_EQ(stops, 1);
}

TEST_F(ReactionTest, AnOverridingAnimationCancelsOneThatStillWaits) {
  const std::string rig = R"("KxSkeletonPlayer": {"rig": "tests/presentation/owl.json"},)";
  for (const bool overrides : {false, true}) {
    const Ref<Node> node = Reactor(
        fmt::format(R"("a: +3 SpineAnimation Idle", "b: SpineAnimation Wave overrideOtherAnims={}")", overrides), rig);
    // Idle is due after 3 seconds, Wave at once. Without the override Idle still comes and is the
    // last one playing; with it the waiting Idle is dropped. Four seconds are enough to tell.
    Broadcast("a");
    Broadcast("b");
    RunSeconds(4);
    EXPECT_EQ(node->Get<toolkit::KxSkeletonPlayer>()->AnimationName(), overrides ? "Wave" : "Idle");
  }
}

TEST_F(ReactionTest, TheBusyTimeIsTheLongestEffectPlusASecond) {
  const auto object =
      Reactor(R"("a: +1 Animation x; BlockClick 4", "b: +1 Animation x; +9 CustomAnimation")")->Get<ReactionObject>();
  // The animation counts up to 3 seconds with its delay and the block 4, so 4 + 1 = 5.
  EXPECT_EQ(object->CalculateDelay("a"), 5);
  // The CustomAnimation at 9 is left out, which leaves 3 + 1 = 4.
  EXPECT_EQ(object->CalculateDelay("b"), 4);
  // An id without effects still gives the extra second.
  EXPECT_EQ(object->CalculateDelay("c"), 1);
}

TEST_F(ReactionTest, BadEffectsAreRefused) {
  // Each text has one fault: effect, sound, target, argument, delay or kind. The message has to
  // quote the faulty word or, for the delay, tell how one is written.
  const std::pair<std::string, std::string> cases[] = {
      {"go: Explode", "\"Explode\" is no effect"}, {"go: PlaySound Silence", "Silence"},
      {"go: Toggle Nowhere", "Nowhere"},           {"go: BlockClick long", "does not take \"long\""},
      {"go: +soon Toggle", "a delay is written"},  {"go (Later): Toggle", "Later"},
  };
  for (const auto& [effect, reason] : cases) {
    EXPECT_THAT(Refusal(R"({"ReactionObject": ")" + effect + "\"}"), testing::HasSubstr(reason));
  }
}

TEST_F(ReactionTest, TheTutorialsHintComesAfterTheLatestEffects) {
  Build(R"({"LevelManager": {"holders": ["."], "singleLevel": {"levelName": "Location_25_01"}},
            "AddressablesHolder": {}, "ReactionObject": ["long: +3 Toggle", "short: +1 Toggle"]})");
  const auto pending = [] { return ReactionController::instance->IsCallPending("ScheduleHint"); };
  // A simulated broadcast schedules no hint.
  Broadcast("long", CompletionType::Simulation);
  EXPECT_FALSE(pending());

  Broadcast("long");
  RunSeconds(1);
  // "long" is busy until 3 + 1 = 4 seconds. "short", sent at 1, would be done at 3 and must not
  // bring the hint forward: it is still pending at 3.9 and gone at 4.1.
  Broadcast("short");
  RunSeconds(2.9f);
  EXPECT_TRUE(pending() && *Constants::tutorialActive);
  RunSeconds(0.2f);
  EXPECT_FALSE(pending());

  // Once the tutorial is stored as completed, a broadcast schedules nothing and the tutorial is no
  // longer active.
  Prefs::SetString("TutorialCompleted", "sss");
  Heard();
  Broadcast("");
  EXPECT_FALSE(pending() || *Constants::tutorialActive);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ReactionTest, TheSimulatorCyclesUntilStopped) {
  // Equal bounds make the random pauses fixed. The pause follows its reaction, so a comes at 0, b
  // at 1 and a again at 3 seconds.
  const Ref<Node> node = Build(R"({"ReactionSimulator": {"sessions": [
      {"reactionId": "a", "minPause": 1, "maxPause": 1}, {"reactionId": "b", "minPause": 2, "maxPause": 2}]}})");
  // A simulator without sessions must run along and add nothing to the record.
  Build(R"({"ReactionSimulator": {}})");
  RunSeconds(3.5f);
  EXPECT_EQ(Heard(), "a (Simulation), b (Simulation), a (Simulation)");
  node->Get<ReactionSimulator>()->StopAnims();
  RunSeconds(5);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ReactionTest, AnAnalyticsStepWaitsForThoseBeforeIt) {
  // Only a is logged, so b is next. c has to wait for b, and d is not among the steps.
  const auto steps = Build(R"({"LevelEvents": {"levelEvents": [
      {"reactionId": "a", "eventLogged": true}, {"reactionId": "b"}, {"reactionId": "c"}]}})")
                         ->Get<LevelEvents>();
  EXPECT_TRUE(steps->CanLogEventForReaction("b"));
  EXPECT_FALSE(steps->CanLogEventForReaction("c"));
  EXPECT_FALSE(steps->CanLogEventForReaction("d"));
}

}  // namespace
}  // namespace room
