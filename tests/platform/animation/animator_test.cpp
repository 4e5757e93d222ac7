/*
 * Builds a small scene from JSON, drives its Animator with triggers, parameters or Play, steps the
 * clock and checks the node and its child. Each test calls Make first, because node, animator and
 * lid are empty until then. Sixty ticks make one second, so 30 ticks is the midpoint of a clip of
 * length 1. Expected values come from the rest pose in Tree: x 3, angle -10, scale 2, child alpha
 * 0x80.
 */
#include "platform/animation/animator.h"

#include "platform/graphics/sprite_renderer.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

class Animators : public SceneTest {
 protected:
  // Doubled braces are literal braces to fmt, and fields lands inside the Animator object. An
  // empty string therefore gives an Animator with no states of its own.
  static std::string Tree(std::string_view fields) {
    return fmt::format(R"({{"at": [3, 0], "angle": -10, "scale": 2, "Animator": {{{}}},
        "children": [{{"name": "Lid", "SpriteRenderer": {{"color": "#ffffff80"}}}}]}})",
                       fields);
  }
  // May be called again within a test; the three references then point into the new tree.
  void Make(std::string_view fields) {
    node = Build(Tree(fields));
    animator = node->Get<Animator>();
    lid = node->Child(0)->Get<SpriteRenderer>();
  }
  void Trigger(std::string_view name, int ticks) {
    animator->SetTrigger(name);
    RunTicks(ticks);
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node;
  Ref<Animator> animator;
  Ref<SpriteRenderer> lid;
};

TEST_F(Animators, EverySharedClipThatReturnsLeavesTheNodeAsItWas) {
  Make("");
  for (const char* name : {"pop", "pop_out", "pop_in", "wobble", "shake", "hop", "press", "pulse", "glow", "bob",
                           "sway", "spin", "fade_out", "fade_in", "door_swing", "door_shut"}) {
    Trigger(name, 7);  // each cuts the one before short
    EXPECT_EQ(animator->CurrentState(), name);
  }
  // Long enough for the last clip to finish, so any offset left by the fifteen interrupted ones
  // would show below.
  RunSeconds(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(Vec2(node->LocalScale()), Vec2(2));
  // The angle of -10 reads back as 350.
  EXPECT_FLOAT_EQ(node->LocalAngle(), 350);
  EXPECT_FLOAT_EQ(lid->color.a, 128 / 255.f);
}

TEST_F(Animators, RelativeTracksFollowTheRestThatTheGameSets) {
  Make(
      R"("states": {"out": {"length": 1, "ease": "Linear", "x+": 4}, "in": {"length": 1, "ease": "Linear", "x+": 0}})");
  Trigger("out", 30);
  EXPECT_NEAR(X(), 5, 1e-4);
  // Starts from the current x of 5, not from the end of "out" at 7: halfway from 5 to the rest of
  // 3 is 4.
  Trigger("in", 30);
  EXPECT_NEAR(X(), 4, 1e-4);
  RunTicks(30);
  // Moving the node once "in" has finished makes 10 the new rest.
  node->SetLocalPosition({10, 0, 0});
  RunTicks();
  EXPECT_EQ(X(), 10);
  Trigger("out", 5);
  // Cutting "out" after 5 ticks still leaves x at that track's end, 10 + 4 = 14, since "pop" does
  // not carry x on.
  Trigger("pop", 1);
  EXPECT_EQ(X(), 14);
}

TEST_F(Animators, KeyFieldsSwitchNodesAndCallOperations) {
  // The j delimiter is needed because Play(b) followed by a quote would end a plain raw string.
  Make(R"j("start": "a", "states": {
      "a": {"ease": "Linear", "Lid:color": [[0, "#000000"], [1, "#ff0000"]], "Lid:SpriteRenderer.sortingOrder": [[0.5, 7]],
            "Lid:active": [[0.6, false]], "events": [[1, "Play(b)"]]},
      "b": {"Lid:active": true, "next": "pulse"}})j");
  // One tick short of the key at 0.5; a lone key changes nothing before its time.
  RunTicks(29);
  EXPECT_EQ(lid->sortingOrder, 0);
  RunTicks();
  EXPECT_EQ(lid->sortingOrder, 7);
  EXPECT_NEAR(lid->color.r, 0.5f, 1e-4);
  RunTicks(30);
  EXPECT_FALSE(lid->node().IsActive());
  // State "b" has no length, so in one tick it switches the child on and passes to "pulse".
  RunTicks();
  EXPECT_TRUE(lid->node().IsActive());
  EXPECT_EQ(animator->CurrentState(), "pulse");
}

TEST_F(Animators, ConditionsEnterAStateOnceAndFromGuardsIt) {
  Make(R"("states": {"idle": {"clip": "bob", "when": "n=0"}, "tap": {"clip": "press", "when": "n>0", "next": "idle"},
                     "lit": {"clip": "glow", "when": "Selected"}, "dim": {"clip": "pop", "from": "lit"}})");
  // Refused, because "from" admits "dim" only out of "lit". The unset n counts as 0, which selects
  // "idle".
  Trigger("dim", 1);
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetInteger("n", 2);
  RunTicks();
  EXPECT_EQ(animator->CurrentState(), "tap");
  // n is still 2, yet "tap" is not entered again after its "next" has led back to "idle".
  RunSeconds(1);
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetBool("Selected", true);
  Trigger("dim", 1);
  EXPECT_EQ(animator->CurrentState(), "dim");
}

TEST_F(Animators, StartOverWhenSwitchedOnOnlyWithAStart) {
  for (const auto& [fields, scale] :
       {std::pair{R"("start": "pop")", 2}, {R"("start": "pop", "resume": true)", 0}, {"", 0}}) {
    Make(fields);
    Trigger("pop_out", 30);
    node->SetActive(false);
    node->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(node->LocalScale().x, scale) << fields;
  }
}

TEST_F(Animators, ACloneMovesItsOwnNodesAtItsOwnSpeed) {
  Make(R"("states": {"spin": {"length": 1, "loop": true, "ease": "Linear", "Lid:angle": [0, 360]}})");
  const Ref<Node> copy = Clone(*node);
  // Half a second at 2.5 is 1.25 turns, or 450 degrees, which reads as 90.
  copy->Get<Animator>()->speed = 2.5f;
  copy->Get<Animator>()->Play("spin");
  RunTicks(30);
  EXPECT_NEAR(copy->Child(0)->LocalAngle(), 90, 0.01);
  EXPECT_EQ(lid->node().LocalAngle(), 0);
}

TEST_F(Animators, BadClipsAreRefusedWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {{R"({"Lod:x": 1})", "Lod"},
                                                       {R"({"width": 1})", "no such channel"},
                                                       {R"({"Lid:SpriteRenderer.shade": 1})", "no such field"},
                                                       {R"({"x": [[1, 0], [0, 1]]})", "in order"},
                                                       {R"({"x": [0, 1]})", "need a length"},
                                                       {R"({"x": [[1, 0, "Wobbly"]]})", "Wobbly"},
                                                       {R"j({"events": [[0, "Explode()"]]})j", "Explode"},
                                                       {R"({"x": 1, "next": "nowhere"})", "must name states"},
                                                       {R"("wibble")", "no shared clip"}};
  for (const auto& [clip, reason] : cases) {
    EXPECT_THAT(Refusal(Tree(fmt::format(R"("states": {{"a": {}}})", clip))), testing::HasSubstr(reason)) << clip;
  }
}

}  // namespace
