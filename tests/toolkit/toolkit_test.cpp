/*
 * Exercises the toolkit's event lists, transform motions, path finding, curve paths, fades and
 * blur in small scenes built from JSON. Most tests start a motion, run a counted number of ticks
 * and compare the value with one worked out at 60 ticks a second. Event lists are heard through
 * `Herald`, whose words collect in the global `said` with the time they came. A test that uses
 * `said` has to empty it, or its words would show up in the next check.
 */
#include "platform/core/motion.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/loop.h"
#include "platform/ui/image.h"
#include "room/reactions/reaction_controller.h"
#include "support/scene_test.h"
#include "toolkit/events/kx_event_system.h"
#include "toolkit/fades/kx_sprite_fader.h"
#include "toolkit/fades/timed_fades.h"
#include "toolkit/motion/kx_transform.h"
#include "toolkit/motion/kx_waver.h"
#include "toolkit/paths/bezier_animation.h"
#include "toolkit/paths/kx_path_finder.h"
#include "toolkit/visuals/blur_renderer.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

List<std::string> said;

/// Owns an event list, and notes what is said to it in tenths of a second.
struct Herald : Component {
  static void Describe(Type<Herald>& type);
  // Integer division of the frame by 6 gives tenths of a second: frame 60, one second in, reads as
  // 10.
  void Say(const std::string& word) { said.push_back(fmt::format("{}@{}", word, Time::Frame() / 6)); }
  KxEventSystem list;
};

// Registration is what lets the scene text fill `list` and name `Say` as the target of an event,
// as in "Ear:Say(a)".
REGISTER(Herald) {
  FIELDS(list);
  OPERATIONS(Say);
}

class ToolkitTest : public SceneTest {
 protected:
  /// Fires a list of three events with delays 1, 0 and 2 from a node that `meddle` gets after half a second.
  List<std::string> Fire(std::string_view options, const std::function<void(Node&)>& meddle) {
    // The listener sits on the parent and the list on the child, so a test can hide or destroy the
    // list's owner and still hear what fires. `options` is pasted in before another member and
    // must end with a comma. The bare string among the events is one without a delay.
    const Ref<Node> scene =
        Build(fmt::format(R"x({{"name": "Ear", "Herald": {{}}, "ReactionController": {{}}, "children": [
        {{"Herald": {{"list": {{{} "events": [{{"delayTime": 1, "eventToInvoke": "Ear:Say(a)", "reactionId": ["id"]}},
                                             "Ear:Say(b)", {{"delayTime": 2, "eventToInvoke": "Ear:Say(c)"}}]}}}}}}]}})x",
                          options));
    room::ReactionController::instance->hint.Add(
        [=](const std::string& id, room::CompletionType) { scene->Get<Herald>()->Say(id); });
    scene->Child(0)->Get<Herald>()->list.InvokeEvents();
    RunSeconds(0.5f);
    // Half a second in, b has been said and the events with delays of 1 and 2 are still pending.
    meddle(*scene->Child(0));
    RunSeconds(3);
    Shutdown();
    // Empties `said` as it is returned, so that the next call starts with none.
    return std::exchange(said, {});
  }
};

TEST_F(ToolkitTest, EventListsKeepTheirTimesAndOutliveTheirOwnerUnlessTheyWatchIt) {
  const auto leave = [](Node&) {};
  const auto hide = [](Node& node) { node.SetActive(false); };
  const auto destroy = [](Node& node) { DestroyNow(node); };
  EXPECT_THAT(Fire("", destroy), ElementsAre("b@0", "id@10", "a@10", "c@20"));
  // In a sequence the delays add up: a at 1 s, b at 1 + 0, c at 1 + 2 = 3 s.
  EXPECT_THAT(Fire(R"("isSequence": true,)", leave), ElementsAre("a@10", "b@10", "c@30"));
  EXPECT_THAT(Fire(R"("obj": ".",)", hide), ElementsAre("b@0", "id@10", "a@10", "c@20"));
  // Only b comes before the owner goes at 0.5 s; the pending events are dropped with it.
  EXPECT_THAT(Fire(R"("obj": ".", "invokeWhileObjectIsActive": true,)", destroy), ElementsAre("b@0"));
  // The sequence opens with a wait of 1 s, so hiding the watched node at 0.5 s stops it before a
  // word is said.
  EXPECT_THAT(Fire(R"("obj": ".", "isSequence": true,)", hide), ElementsAre());
}

TEST_F(ToolkitTest, APendingEventSkipsADestroyedListenerAndReachesTheNext) {
  const Ref<Node> ear = Build(R"x({"name": "Ear", "children": [{"name": "Gone", "Herald": {}}],
      "Herald": {"list": [{"delayTime": 1, "eventToInvoke": ["Gone:Say(a)", "Say(b)"]}]}})x");
  ear->Get<Herald>()->list.InvokeEvents();
  // Destroyed while the event is pending. The same event's second call names no node and so
  // reaches the list's own, which is still there.
  DestroyNow(*ear->Child(0));
  RunSeconds(2);
  EXPECT_THAT(std::exchange(said, {}), ElementsAre("b@10"));
}

TEST_F(ToolkitTest, ANewTurnStartsFromWhereTheLastOneGot) {
  const auto motion = Build(R"({"KxTransform": {"rotateOnceDegree": 90, "rotateOnceTime": 0.5}})")->Get<KxTransform>();
  motion->RotateOnce();
  RunTicks(14);
  motion->RotateOnce();
  RunSeconds(1);
  // 90 degrees in 0.5 s is 3 a tick. The first turn gets to 45, and the second adds its full 90 to
  // that, not to the 90 that the first was heading for.
  EXPECT_NEAR(motion->node().LocalAngle(), 135, 0.1);
}

TEST_F(ToolkitTest, FullCirclesGoTheNamedWayAndEndWhereTheyBegan) {
  const Ref<Node> wheel = Build(R"({"angle": 10, "KxTransform": {"playOnStart": true, "rotateFullCircle": true,
      "fullRotateDir": "CW", "numberOfRotations": 2, "rotateFullCircleTime": 1}})");
  float turned = 0;
  for (int tick = 0; tick < 200; ++tick) {
    const float before = wheel->LocalAngle();
    RunTicks();
    // The wheel ends at the angle it began with, so only the sum of the steps shows the turns: two
    // clockwise ones make -720. This holds as long as a tick turns less than half a circle, since
    // DeltaAngle takes the shorter way.
    turned += DeltaAngle(before, wheel->LocalAngle());
  }
  EXPECT_NEAR(turned, -720, 0.1);
}

TEST_F(ToolkitTest, AJoltedSwingSettlesBackAndEndsWithItsNode) {
  const auto waver = Build(R"({"KXWaver": {"rotate": true, "pause": 0.2}})")->Get<KXWaver>();
  RunTicks(2);
  waver->UpdateRotate(90, 0.5f, 3);
  List<int> rests;
  for (int tick = 0; tick < 330; ++tick) {
    const float before = waver->node().LocalAngle();
    RunTicks();
    // Brings the angle into the signed range, so that 285 reads as -75.
    const int angle = RoundToInt(DeltaAngle(0, before));
    // Two equal readings in a row mean the swing is pausing; comparing with the last rest keeps a
    // pause of many ticks from being noted more than once.
    if (before == waver->node().LocalAngle() && (rests.empty() || rests.back() != angle)) rests.push_back(angle);
  }
  // The jolt to 90 loses (90 - 45) / 3 = 15 degrees a swing over three swings, then the swing
  // stays at 45.
  EXPECT_THAT(rests, ElementsAre(90, -75, 60, -45, 45));
  DestroyNow(waver->node());
  // Time runs on after the node has gone, so a swing that outlived it would still be stepping
  // here.
  RunSeconds(3);
}

TEST_F(ToolkitTest, ThePathFinderTakesTheShorterOpenWayOrTellsWhatItExplored) {
  // 0 - 1 - 3, and the long way 0 - 2 - 3.
  std::deque<KxNode> graph;
  // These point into `graph`, which is a deque because its emplace_back leaves earlier elements in
  // place; a growing vector would move them.
  List<KxNode*> nodes;
  for (const Vec2& place : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 3), Vec2(2, 0)}) {
    nodes.push_back(&graph.emplace_back(CreateNode("place")));
    nodes.back()->NodeObject->SetPosition({place, 0});
  }
  // The long way is listed first, so taking the first neighbour would fail. By distance it is
  // about 6.3 against 2.
  nodes[0]->neighbors = {nodes[2], nodes[1]};
  nodes[1]->neighbors = nodes[2]->neighbors = {nodes[0], nodes[3]};

  // The path leaves out the start node.
  EXPECT_THAT(KxPathFinder::FindPath(nodes, 0, 3, true), ElementsAre(nodes[1], nodes[3]));
  nodes[1]->isLocked = true;
  EXPECT_THAT(KxPathFinder::FindPath(nodes, 0, 3, true), ElementsAre(nodes[2], nodes[3]));
  nodes[3]->isLocked = true;
  EXPECT_THAT(KxPathFinder::FindPath(nodes, 0, 3, true), ElementsAre());
  // With both 1 and 3 locked, the last argument decides between an empty list and the nodes that
  // were reached, here only 2.
  EXPECT_THAT(KxPathFinder::FindPath(nodes, 0, 3, false), ElementsAre(nodes[2]));
}

TEST_F(ToolkitTest, EachLoopModeRunsAChainItsOwnWay) {
  // Mode, the bead's x after 2.5 s, and how often the end event fired. A segment takes a second,
  // so Default has stopped at the end of both, LoopAnimation is halfway through the first segment
  // of its second round, Discrete stopped after one segment, and LoopSegment is in its third run
  // of the first.
  const std::tuple<std::string, float, int> cases[] = {
      {"Default", 2, 1}, {"LoopAnimation", 0.5f, 1}, {"Discrete", 1, 0}, {"LoopSegment", 0.5f, 0}};
  for (const auto& [mode, x, ends] : cases) {
    const auto path = Build(R"({"children": [{"name": "Bead"},
        {"name": "A", "BezierCurveTransformPathPoint": {}}, {"name": "B", "at": [1, 0], "BezierCurveTransformPathPoint": {}},
        {"name": "C", "at": [2, 0], "BezierCurveTransformPathPoint": {}}],
        "BezierCurveTransformAnimation": {"target": "Bead", "playOnAwake": true, "loopMode": ")" +
                            mode + R"(",
            "segments": [{"startPoint": "A", "endPoint": "B"}, {"startPoint": "B", "endPoint": "C"}]}})")
                          ->Get<BezierCurveTransformAnimation>();
    int ended = 0;
    path->onAnimationEndEvent.Add([&] { ++ended; });
    RunSeconds(2.5f);
    EXPECT_NEAR(path->target->Position().x, x, 0.05) << mode;
    EXPECT_EQ(ended, ends) << mode;
    DestroyNow(path->node());
  }
}

// A path or a fade under way is drawn every tick and lets the screen calm down once it ends; a looping path is a loop.
TEST_F(ToolkitTest, APathOrAFadeUnderWayKeepsTheFullRate) {
  const auto path = [](std::string mode) {
    return R"({"children": [{"name": "Bead"},
        {"name": "A", "BezierCurveTransformPathPoint": {}}, {"name": "B", "at": [1, 0], "BezierCurveTransformPathPoint": {}}],
        "BezierCurveTransformAnimation": {"target": "Bead", "playOnAwake": true, "loopMode": ")" +
           mode + R"(", "segments": [{"startPoint": "A", "endPoint": "B"}]}})";
  };
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"a path", path("Default"), true},
      {"a looping path", path("LoopAnimation"), false},
      {"a fade", R"({"FadeInOutImage": {"FadeInOnEnable": true, "fadeSpeed": 0.02}, "children": [{"Image": {}}]})",
       true},
  };
  for (const auto& [what, tree, ends] : cases) {
    const Ref<Node> node = Build(tree);
    int calm = 0;
    // 45 ticks stay inside both motions that end: the path takes 60 ticks, and the fade 1 / 0.02 =
    // 50.
    for (int tick = 0; tick < 45; ++tick) {
      RunTicks();
      calm += Motion::Calm();
    }
    if (ends) {
      EXPECT_EQ(calm, 0) << what << ": ticks under way at the calm rate";
      RunSeconds(1);
      EXPECT_TRUE(Motion::Calm()) << what << " once it has ended";
    } else {
      // Not all 45, which leaves room for some ticks at the full rate.
      EXPECT_GT(calm, 30) << what;
    }
    DestroyNow(node);
  }
}

TEST_F(ToolkitTest, AFadeThatIsSwitchedOffHalfWayCompletes) {
  const Ref<Node> node =
      Build(R"({"KxSpriteFader": {"fadeOutDuration": 1, "fadeOutAlpha": 0.2, "fadeWhenInactive": true},
      "children": [{"SpriteRenderer": {"color": [1, 1, 1, 0.6]}}]})");
  const auto sprite = node->Child(0)->Get<SpriteRenderer>();
  node->Get<KxSpriteFader>()->FadeOut(true);
  RunTicks(29);
  // Halfway from 0.6 to 0.2: the call and 29 ticks make 30 steps of 60.
  EXPECT_NEAR(sprite->color.a, 0.4, 0.001);
  node->SetActive(false);
  // No tick runs in between, so switching the node off must itself put the sprite at its target.
  EXPECT_FLOAT_EQ(sprite->color.a, 0.2f);
}

TEST_F(ToolkitTest, AnImageFadeTurnsBackFromWhereItGot) {
  const Ref<Node> node = Build(R"({"Image": {}, "ImageFade": {"secondsToFade": 1, "maxAlpha": 255}})");
  node->Get<ImageFade>()->FadeIn();
  RunTicks(29);
  node->Get<ImageFade>()->FadeOut();
  RunTicks(15);
  // Half a second up reaches about 0.5, and 15 ticks down take off 0.25. A fade out that began at
  // full opacity would stand near 0.75.
  EXPECT_NEAR(node->Get<Image>()->color.a, 0.25, 0.001);
}

TEST_F(ToolkitTest, AFadeOfNoDurationLandsOnItsTargetAtOnce) {
  const Ref<Node> image = Build(R"({"Image": {}, "ImageFade": {"maxAlpha": 51}})");
  image->Get<ImageFade>()->FadeIn();
  // Alpha is authored in bytes, 51 / 255 = 0.2, and must be there before a tick runs.
  EXPECT_FLOAT_EQ(image->Get<Image>()->color.a, 0.2f);

  const Ref<Node> sprite = Build(R"({"SpriteRenderer": {}, "KxSpriteFader": {"fadeOutAlpha": 0.25}})");
  sprite->Get<KxSpriteFader>()->FadeOut(false);
  EXPECT_FLOAT_EQ(sprite->Get<SpriteRenderer>()->color.a, 0.25f);
}

TEST_F(ToolkitTest, AHiddenBlurIsWhollyGoneAndOneHideCanBeSwallowed) {
  const Ref<Node> node = Build(R"({"Camera": {}, "BlurRenderer": {"blurCamera": ".", "blurMaterial": {}}})");
  const Material& material = **FindField(*node->Get<BlurRenderer>(), "blurMaterial").As<Shared<Material>>();
  RunTicks();
  BlurRenderer::instance->ShowBlurAndDisableNextHideBlur();
  // The first hide is the one swallowed, so the blur stays at 1; the second takes it to exactly 0.
  for (const float alpha : {1.f, 0.f}) {
    BlurRenderer::instance->HideBlur();
    RunSeconds(0.5f);
    EXPECT_EQ(material.color.a, alpha);
  }
}

}  // namespace
}  // namespace toolkit
