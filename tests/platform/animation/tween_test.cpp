/*
 * Moves and turns a node with tweens, singly, in a looping sequence and awaited by a coroutine,
 * and counts the callbacks. A new tween changes nothing until the next tick.
 */
#include "platform/animation/tween.h"

#include "platform/animation/clip_player.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

class Tweens : public SceneTest {
 protected:
  float X() const { return node->LocalPosition().x; }
  Tween MoveTo(float x, float seconds) { return TweenMove(node, {x, 0, 0}, seconds); }
  // Each move lasts far longer than the test runs, so only Finish can bring it to its end.
  Routine ThereAndBack() {
    co_await MoveTo(5, 10).OnComplete([this] { ++calls; });
    co_await MoveTo(2, 10);
    ++calls;
  }

  Ref<Node> node = CreateNode("Token");
  int calls = 0;
};

TEST_F(Tweens, EaseOutWhileInactiveAndLandExactly) {
  node->SetActive(false);
  MoveTo(8, 1).OnComplete([&] { ++calls; });
  RunTicks(30);
  // The default ease slows toward the end: 8 * (1 - 0.5 * 0.5) = 6.
  EXPECT_NEAR(X(), 6, 1e-4);
  RunTicks(30);
  EXPECT_EQ(X(), 8);
  RunTicks(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, CallBackAtDurationZeroAndMayChain) {
  // The chained tween waits for the following tick even at duration zero.
  MoveTo(1, 0).OnComplete([&] { MoveTo(2, 0); });
  EXPECT_EQ(X(), 0);
  RunTicks();
  EXPECT_EQ(X(), 1);
  RunTicks();
  EXPECT_EQ(X(), 2);
}

TEST_F(Tweens, EndSilentlyWhenKilledOrOrphaned) {
  MoveTo(8, 0.1f).OnComplete([&] { ++calls; }).Kill();
  RunTicks(10);
  EXPECT_EQ(X(), 0);
  MoveTo(8, 0.1f).OnComplete([&] { ++calls; });
  DestroyNow(node);
  RunTicks(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, TurnTheShorterWayUnlessGivenAnAngle) {
  node->SetLocalAngle(350);
  TweenRotation(node, Rotation::Z(30), 1).SetEase(Ease::Linear);
  RunTicks(30);
  // From 350 up through 360 to 30 is 40 degrees, so halfway is 370, or 10.
  EXPECT_NEAR(node->Angle(), 10, 1e-3);
  CompleteTweens(node);
  // Turns by 270 from the completed 30, not to 270: 30 + 135 = 165.
  TweenTurn(node, 270, 1).SetEase(Ease::Linear);
  RunTicks(30);
  EXPECT_NEAR(node->Angle(), 165, 1e-3);
}

TEST_F(Tweens, ALoopingSequenceKeepsTime) {
  TweenSequence(node)
      .AppendPause(0.5f)
      .Append(MoveTo(4, 0.5f))
      .AppendCall([&] { ++calls; })
      .Append(MoveTo(0, 0.5f))
      .Loop();
  // A round is 1.5 seconds, or 90 ticks; the extra 30 end at the pause of the fourth.
  RunTicks(90 * 3 + 30);
  EXPECT_NEAR(X(), 0, 0.01);
  RunTicks(30);
  EXPECT_NEAR(X(), 4, 0.01);
  EXPECT_EQ(calls, 4);
}

TEST_F(Tweens, FinishWithTheRoutineThatAwaitsThem) {
  const RoutineHandle routine = node->Add<ClipPlayer>()->StartRoutine(ThereAndBack());
  RunTicks(3);
  routine.Finish();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
