#include "platform/core/motion.h"

#include "platform/animation/tween.h"
#include "support/scene_test.h"

namespace platform {
namespace {

constexpr int kHeld = 10;

Routine EveryTick(int ticks) {
  for (int i = 0; i < ticks; ++i) co_await NextFrame();
}

Routine Waiting(float seconds) { co_await Seconds(seconds); }

class MotionTest : public SceneTest {
 protected:
  /// Whether anything but loops moved in the last few of `ticks` ticks.
  bool MovesOver(int ticks) {
    RunTicks(ticks);
    return !Motion::OnlyLoopsFor(kHeld);
  }

  Ref<Node> node = CreateNode("node");
  Ref<Component> host = node->Add<Component>();
};

// What repeats by itself may be drawn less often; what runs to an end, or runs code every tick, may not.
TEST_F(MotionTest, LoopsAloneAreTold) {
  RunTicks(2 * kHeld);
  EXPECT_FALSE(MovesOver(1)) << "at rest";

  const Tween spin = TweenTurn(node, 90, 1).Loop();
  EXPECT_FALSE(MovesOver(3 * kHeld)) << "a looping tween";
  spin.Kill();

  TweenMove(node, {1, 0, 0}, 1);
  EXPECT_TRUE(MovesOver(30)) << "a tween";
  EXPECT_FALSE(MovesOver(60)) << "once it has ended";

  host->CallEvery(0, 0.05f, [] {});
  EXPECT_FALSE(MovesOver(3 * kHeld)) << "a repeating call";
  host->CancelAllCalls();
  host->CallAfter(0.5f, [] {});
  EXPECT_TRUE(MovesOver(30 + kHeld / 2)) << "a single call";
  RunTicks(2 * kHeld);

  host->StartRoutine(Waiting(0.5f));
  EXPECT_FALSE(MovesOver(20)) << "a routine that waits";
  host->StartRoutine(EveryTick(60));
  EXPECT_TRUE(MovesOver(30)) << "a routine that runs every tick";
}

}  // namespace
}  // namespace platform
