/*
 * Plays fingers and keys through the whole room and checks what the input manager makes of them:
 * clicks, releases, pans, pinches, shakes and the back key. A puzzle that logs its calls listens
 * in most tests, and two flags let it act in the middle of a press. Times and distances are tested
 * just on both sides of a limit.
 */
#include "platform/loop.h"
#include "room/interactables/clickable_object.h"
#include "room/minigame/mini_game_input_controller.h"
#include "room/touch_test.h"

namespace room {
namespace {

using testing::ElementsAre;

// Logs a lift as "click" or "release", after the verdict it is given. The flags make it leave, or
// block and unblock input, while its press is still being handled.
struct Puzzle : MiniGameInputController {
  void Pressed(Vec3, const Hit&) override {
    heard.push_back("press");
    if (leavesOnPress) SetEnabled(false);
    if (blocksOnPress) {
      InputManager::instance->DisableInputs();
      InputManager::instance->EnableInputs();
    }
  }
  void Released(Vec3 position, bool isClick, const Hit&) override {
    heard.push_back(isClick ? "click" : "release");
    releasedAt = position;
  }
  bool leavesOnPress = false;
  bool blocksOnPress = false;
  List<std::string> heard;
  Vec3 releasedAt{0};
};

struct PanCounter : ClickableObject {
  void ActLikePan() override { ++pans; }
  int pans = 0;
};

class InputTest : public TouchTest {
 protected:
  // The backdrop is hidden so that a press on the bare wall does not start a pan. The test that
  // drags the background shows it again.
  InputTest() { Thing("backdrop")->SetActive(false); }
  Ref<Puzzle> puzzle = CreateNode("Puzzle")->Add<Puzzle>();
};

TEST_F(InputTest, AClickIsShortAndStillAndEndsOnWhatItBeganOn) {
  Put("box", {5, 0}, R"("ClickEventObject": {})");
  const struct {
    Vec2 from, to;
    int ticks;
    // The first three cases stay clear of the box: 0.5 is too far and 15 ticks too long. The last
    // two move only 0.2 but cross the box's edge between 5.4 and 5.6, one out and one in, and
    // neither is a click.
    const char* verdict;
  } cases[] = {{{0, 0}, {0.4f, 0}, 13, "click"},     {{0, 0}, {0.5f, 0}, 1, "release"},
               {{0, 0}, {0, 0}, 15, "release"},      {{5, 0}, {5.2f, 0}, 1, "click"},
               {{5.4f, 0}, {5.6f, 0}, 1, "release"}, {{5.6f, 0}, {5.4f, 0}, 1, "release"}};
  for (const auto& [from, to, ticks, verdict] : cases) {
    Press(from);
    Move(to, ticks);
    Release();
    EXPECT_EQ(puzzle->heard.back(), verdict) << from.x << " to " << to.x << " in " << ticks;
  }
}

// A hint glides the camera to its target; a tap that the glide catches halfway must still count.
TEST_F(InputTest, AStillFingerClicksWhileTheCameraGlidesUnderIt) {
  Put("box", {5, 0}, R"("ClickEventObject": {})");
  Node& camera = Camera::Main()->node();
  const Vec3 home = camera.Position();
  Press({5, 0});
  // Shifts the world point under the resting finger by 0.46, while the finger's place on the
  // screen does not change.
  camera.SetPosition(home + Vec3(0, 0.46f, 0));
  Release();
  EXPECT_EQ(puzzle->heard.back(), "click");

  Press({5, 0});
  // Putting the camera back makes the finger travel 0.92 on the screen, twice what its point in
  // the world shifts by.
  camera.SetPosition(home);
  Move({5, 0.46f});
  Release();
  EXPECT_EQ(puzzle->heard.back(), "release") << "a finger that travels does not click";
}

TEST_F(InputTest, APressBecomesAPanWhenItTravelsOrLasts) {
  const Ref<PanCounter> thing = Put("box", {5, 0}, R"("tag": "")")->Add<PanCounter>();
  // The pan counter joined the node after it was put there, so the collections are gathered again
  // to include it.
  InteractionController::instance->SetupInteractableCollections();
  // Offsets count from the thing and not from the last place, so moveBy(0) brings the finger back
  // to where it began. That still counts as a pan: once a press has become one, it stays one.
  const auto moveBy = [](float pixels) {
    InputFeed::Move(OnScreen({5, 0}) + Vec2(pixels, 0));
    RunTicks();
  };
  Press({5, 0});
  moveBy(44);
  EXPECT_EQ(thing->pans, 0);
  moveBy(45);
  moveBy(0);
  EXPECT_EQ(thing->pans, 2);
  Release();

  Press({5, 0});
  // Held still, the press is no pan at 0.75 seconds and has become one by 0.85.
  RunSeconds(0.75f);
  EXPECT_EQ(thing->pans, 2);
  RunSeconds(0.1f);
  EXPECT_GT(thing->pans, 2);
}

TEST_F(InputTest, DraggingTheBackgroundPansFromTheSecondFrameOn) {
  Thing("backdrop")->SetLocalScale({2, 1, 1});
  Thing("backdrop")->SetActive(true);
  Press(kBareWall);
  Move(kBareWall + Vec2(1, 0), 1);
  // The first unit of travel moves nothing. The pan counts from there, so 3 units of finger give a
  // camera at -2.
  EXPECT_EQ(Camera::Main()->node().Position().x, 0);
  Move(kBareWall + Vec2(3, 0), 5);
  EXPECT_NEAR(Camera::Main()->node().Position().x, -2, 0.001);
}

TEST_F(InputTest, TheLastTimedBlockDecidesWhenInputReturns) {
  Hub().DisableInputsForDuration(3);
  RunSeconds(1);
  // Replaces the first block: input returns half a second from here, not at the end of the three
  // seconds.
  Hub().DisableInputsForDuration(0.5f);
  Tap(kBareWall);
  RunSeconds(0.4f);
  EXPECT_TRUE(puzzle->heard.empty());
  EXPECT_TRUE(Named("InputBlocker")->IsActive());
  RunSeconds(0.1f);
  // isBlockerActive() is true when input is on and false while it is blocked, so read it against
  // its name.
  EXPECT_TRUE(Hub().isBlockerActive());

  Hub().DisableInputs();
  // Passes the moment at which the first block would have ended. The untimed block must still hold
  // then.
  RunSeconds(2);
  EXPECT_FALSE(Hub().isBlockerActive()) << "the first block's unblock must be gone";
}

TEST_F(InputTest, AHeldFingerIsReleasedByABlockAPauseOrOnRequest) {
  // DisableInputs comes last, because it leaves input blocked and a later press would not be
  // heard.
  const std::function<void()> causes[] = {[] { Hub().ForceRelease(); }, [] { SendBackground(true); },
                                          [] { Hub().DisableInputs(); }};
  for (const auto& cause : causes) {
    Press(kBareWall);
    // Held for so long, the press can no longer be a click, so the forced end is logged as
    // "release". It is checked without a tick in between.
    RunSeconds(0.5f);
    puzzle->heard.clear();
    cause();
    EXPECT_THAT(puzzle->heard, ElementsAre("release"));
    EXPECT_FALSE(Hub().isPressed);
    Release();
  }
}

TEST_F(InputTest, AFingerReleasedByABlockDuringItsPressIsNotReleasedAgainWhenItLifts) {
  puzzle->blocksOnPress = true;
  Tap(kBareWall);
  // The block comes at once and the finger has not moved, so the release it forces counts as a
  // click.
  EXPECT_THAT(puzzle->heard, ElementsAre("press", "click")) << "the block released it, and the lift did nothing";
  EXPECT_FALSE(Hub().isPressed);

  puzzle->blocksOnPress = false;
  puzzle->heard.clear();
  Tap(kBareWall);
  EXPECT_THAT(puzzle->heard, ElementsAre("press", "click")) << "the next tap is whole again";
}

TEST_F(InputTest, AFarReleaseCarriesADraggedThingOffItsTarget) {
  Put("puck", {5, 0}, R"("DroppableObject": {})");
  Press({5, 0});
  Move(kChest);
  Hub().ForceReleaseZero();
  RunTicks(2);
  // The release is reported far outside the room. The puck goes with it and never drops on the
  // chest that it was held over.
  EXPECT_EQ(puzzle->releasedAt, Vec3(5000, 5000, 0));
  EXPECT_FALSE(Thing("puck")->IsActive());
  EXPECT_THAT(reactions, ElementsAre());
}

TEST_F(InputTest, APuzzleThatLeavesDuringAPressMakesTheNextMissIt) {
  const Ref<Puzzle> second = CreateNode("Second")->Add<Puzzle>(), third = CreateNode("Third")->Add<Puzzle>();
  puzzle->leavesOnPress = true;
  Tap(kBareWall);
  EXPECT_THAT(puzzle->heard, ElementsAre("press"));
  // Second misses the press but still hears the lift, while third hears both. The puzzle that left
  // hears no more after its own press.
  EXPECT_THAT(second->heard, ElementsAre("click"));
  EXPECT_THAT(third->heard, ElementsAre("press", "click"));
}

TEST_F(InputTest, SixQuickReversalsOnAThingShakeEveryLivingShakeObject) {
  for (const char* name : {"tree", "bush", "gone"}) Put(name, {5, 0}, R"("ShakeObject": {})");
  DestroyNow(Thing("gone"));
  const int& shakes = Count(Events().objectShaken);
  // Makes one move more than there are reversals, as the first only sets a direction. The finger
  // swings between 0.3 right and 0.3 left, one tick a move.
  const auto wiggle = [&](Vec2 at, int reversals) {
    Press(at);
    RunTicks();
    for (int i = 0; i <= reversals; ++i) Move(at + Vec2(i % 2 == 0 ? 0.3f : -0.3f, 0), 1);
    Release();
  };
  wiggle(kBareWall, 9);
  wiggle({5, 0}, 5);
  EXPECT_EQ(shakes, 0);
  RunSeconds(1);
  wiggle({5, 0}, 6);  // the first four still have an old reversal among their last five
  // Of the six reversals the fifth and the sixth count, and each shakes the two objects still
  // alive.
  EXPECT_EQ(shakes, 2 * 2);
}

TEST_F(InputTest, TheBackKeyIsDroppedDuringAPressOrABlock) {
  const int& backs = Count(Hub().systemBackButton);
  // Press and release of the key fall into the same tick, and two ticks follow to deliver them.
  const auto pressBack = [] {
    InputFeed::PressKey(Key::Back);
    InputFeed::ReleaseKey(Key::Back);
    RunTicks(2);
  };
  pressBack();
  Press(kBareWall);
  pressBack();
  Release();
  Hub().DisableInputs();
  pressBack();
  // Only the first one arrives. The others are not kept for later, or lifting the finger would
  // have brought one more.
  EXPECT_EQ(backs, 1);
}

TEST_F(InputTest, APinchLastsUntilEveryFingerLiftsAndNeverStartsOnTheBar) {
  // The second finger comes and goes while the first stays down. On the wall the pinch outlives
  // it, and if the first finger is on the bar there is none.
  for (const auto& [first, zooms] : {std::pair(kBareWall, true), {Vec2(Named("Bar")->Position()), false}}) {
    Press(first);
    InputFeed::Press(OnScreen({3, 3}), 1);
    RunTicks(2);
    InputFeed::Release(OnScreen({3, 3}), 1);
    RunTicks(3);
    EXPECT_EQ(*InputManager::isZooming, zooms);
    Release();
    RunTicks();
    EXPECT_FALSE(*InputManager::isZooming || Hub().isPressed);
  }
}

}  // namespace
}  // namespace room
