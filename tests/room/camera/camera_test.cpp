/*
 * Drives the camera mover directly, without fingers, and checks pans, pinches, glides and the
 * limits that the background sets. The fixture gives it a background of 40 by 14 first, and a test
 * may replace that with another. The helpers read the position and size of the mover's own camera.
 */
#include "platform/graphics/camera.h"
#include "platform/core/motion.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "room/zoom/stage_test.h"

namespace room {
namespace {

// Half the height of the whole view in world units, the size from which zooming in starts.
constexpr float kFullView = 6.21f;

class CameraTest : public StageTest {
 protected:
  CameraTest() { SetBackground({40, 14}); }

  static void SetBackground(Vec2 size) {
    const Ref<BoxCollider> background = CreateNode("Background")->Add<BoxCollider>();
    background->size = size;
    Mover().SetupCameraForBackground(background);
  }
  static Vec3 Position() { return Mover().mainCam->node().Position(); }
  static float Size() { return Mover().mainCam->orthographicSize; }
  // Three growing steps of 0.6 in all and then the lift, without a tick between them, so what
  // follows is the glide alone.
  static void Fling() {
    for (const float step : {0.1f, 0.2f, 0.3f}) Mover().MoveBy({step, 0, 0});
    Mover().StopMove();
  }
};

TEST_F(CameraTest, APanGlidesOnByItsLastSteps) {
  Fling();
  RunSeconds(2);
  // The camera goes against the finger: 0.6 to the left by the steps, and about 1.08 more by the
  // glide.
  EXPECT_NEAR(Position().x, -0.6f - 1.08f, 0.05f);
}

TEST_F(CameraTest, TheViewStaysInsideTheBackground) {
  Mover().MoveBy({-100, -100, 0});
  // Half the background less half the view: upwards 7 - 6.21 = 0.79 remains.
  EXPECT_FLOAT_EQ(Position().x, 20 - kFullView * Screen::Aspect());
  EXPECT_FLOAT_EQ(Position().y, 7 - kFullView);
}

TEST_F(CameraTest, ANarrowRoomStaysCentredBetweenCurtains) {
  // The view is 12.42 high and the room only 10, so there is no room to move. Neither a pan nor a
  // glide may shift the camera.
  SetBackground({16, 10});
  EXPECT_TRUE(FindNode("LeftFill"));
  Mover().MoveBy({3, 3, 0});
  EXPECT_EQ(Vec2(Position()), Vec2(0));
  Mover().MoveCameraToPosition({5, 0, 0}, false);
  RunSeconds(1);
  EXPECT_EQ(Vec2(Position()), Vec2(0));
}

TEST_F(CameraTest, APinchClosesInOnItsPointUntilTheLimit) {
  Mover().SetZoomDirection({4, 0, 0});
  Mover().ChangeOrtographicSizeBy(100);
  EXPECT_FLOAT_EQ(Size(), kFullView - 0.5f);
  const Vec3 closer = Position();
  // The camera covers the same share of the way to the point as the size loses. The point so keeps
  // its place on the screen: 4 / 6.21 and 3.678 / 5.71 are both 0.644.
  EXPECT_FLOAT_EQ(closer.x, 4 * 0.5f / kFullView);
  Mover().ChangeOrtographicSizeBy(1000);
  EXPECT_FLOAT_EQ(Size(), 3.9f);
  // The step that runs into the limit sets the size to 3.9 but moves the camera no further.
  EXPECT_EQ(Position(), closer);
}

TEST_F(CameraTest, OnlyAFarTargetMakesItPullBackFirst) {
  for (const auto& [x, phases] : {std::pair(8.f, 1), std::pair(9.f, 2)}) {
    Mover().ReturnToDefault();
    Mover().MoveCameraToPosition({x, 0, 0}, true);
    // A phase lasts 0.75 seconds. The checks fall 0.1 before and 0.1 after the expected end, at
    // 0.65 and 0.85 for one phase and at 1.4 and 1.6 for two.
    RunSeconds(0.75f * static_cast<float>(phases) - 0.1f);
    EXPECT_TRUE(Mover().isCameraMoving());
    RunSeconds(0.2f);
    EXPECT_FALSE(Mover().isCameraMoving());
    EXPECT_NEAR(Position().x, x, 0.01f);
    EXPECT_NEAR(Size(), 3.9f, 0.01f);
  }
}

// A hint that points where the camera already is waits as long as a glide, but moves nothing that a still room must
// be drawn often for.
TEST_F(CameraTest, AGlideToWhereItIsTakesAsLongAndMovesNothing) {
  Mover().ReturnToDefault();
  RunSeconds(1);
  const Vec3 before = Position();
  Mover().MoveCameraToPosition(before, false);
  RunSeconds(0.65f);
  EXPECT_TRUE(Mover().isCameraMoving());
  EXPECT_TRUE(platform::Motion::OnlyLoopsFor(30));
  RunSeconds(0.2f);
  EXPECT_FALSE(Mover().isCameraMoving());
  EXPECT_EQ(Position(), before);
}

TEST_F(CameraTest, TheGamesOwnMovesEndAGlide) {
  for (const auto move :
       {&CameraMoveController::ReturnToDefault, &CameraMoveController::ResetCameraPositionAndZoomToMiddle}) {
    // Leaves a glide under way, which would carry the camera off the middle if the move did not
    // end it.
    Fling();
    (Mover().*move)();
    RunSeconds(2);
    EXPECT_NEAR(Position().x, 0, 0.01f);
  }
}

TEST_F(CameraTest, ReturningToTheFullViewEndsTheGlideOfAPinch) {
  Mover().ChangeOrtographicSizeBy(200);
  Mover().StopZoom();
  Mover().ReturnToDefault();
  Mover().SetCameraOrtographicSize(5);  // at a limit it would end by itself
  RunSeconds(1);
  EXPECT_EQ(Size(), 5);
}

TEST_F(CameraTest, ParallaxFollowsByItsShare) {
  const Ref<Node> layer = Build(R"({"ParallaxLayer": {}})");
  RunTicks();
  Mover().SetCameraPosition({8, 0, -10});
  Mover().mainCam->orthographicSize = 1.5f * kFullView;
  RunTicks();
  // Half as much size again adds a tenth to the layer's scale, a fifth of the change.
  EXPECT_FLOAT_EQ(layer->LocalScale().x, 1.1f);
  EXPECT_NEAR(layer->Position().x, 8 * 0.12f, 1e-4f);
}

}  // namespace
}  // namespace room
