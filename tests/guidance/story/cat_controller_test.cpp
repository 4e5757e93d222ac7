/*
 * Drives the cat by calls and touches and reads its mood from the integer that it sets on its
 * animator. Time has to run between steps, since the cat's answer depends on what it did before
 * and how long ago.
 */
#include "guidance/story/cat_controller.h"

#include "platform/animation/animator.h"
#include "platform/input/input_feed.h"
#include "support/scene_test.h"

namespace guidance {
namespace {

class CatTest : public SceneTest {
 protected:
  int Shown() const { return node->Get<Animator>()->GetInteger("AnimationIndex"); }
  bool Idles() const { return Shown() == 11 || Shown() == 0 || Shown() == 1; }

  Ref<Node> node = Build(R"({"Animator": {}, "CatController": {"catAnimator": "."}})");
  CatController& cat = *node->Get<CatController>();
};

TEST_F(CatTest, SleepsThroughRequestsUntilAFingerLifts) {
  RunSeconds(2);
  cat.Sleep();
  RunSeconds(4);
  cat.Applause();
  EXPECT_EQ(Shown(), 2);

  InputFeed::Press({10, 10});
  InputFeed::Release({10, 10});
  RunTicks(3);
  EXPECT_EQ(Shown(), 3);
  RunSeconds(3);
  EXPECT_TRUE(Idles());
}

TEST_F(CatTest, RestsBetweenTaps) {
  RunSeconds(1.5f);
  cat.CatClicked();
  EXPECT_EQ(Shown(), 12);
  // The rest is counted from the accepted tap: 14.5 seconds later a tap is still ignored, and 0.3
  // seconds after that one is accepted.
  RunSeconds(14.5f);
  cat.CatClicked();
  EXPECT_TRUE(Idles());
  RunSeconds(0.3f);
  cat.CatClicked();
  EXPECT_EQ(Shown(), 12);
}

TEST_F(CatTest, ObjectsToEverySixthMistake) {
  RunSeconds(2);
  for (int i = 0; i < 5; ++i) cat.NegativeAction();
  EXPECT_TRUE(Idles());
  cat.NegativeAction();
  EXPECT_EQ(Shown(), 15);
}

}  // namespace
}  // namespace guidance
