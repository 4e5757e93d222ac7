/*
 * Checks point casts, trigger and collision callbacks, and touches on colliders. Tests build nodes
 * from JSON, run ticks so that contacts are worked out, and compare what a ContactWitness wrote
 * down. Casts are queried directly, with no tick in between.
 */
#include "platform/physics/physics.h"

#include "platform/graphics/camera.h"
#include "platform/input/input_feed.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down callbacks in the order they come. Contact entries name the other node while touch
// entries are bare, so "exit Lock" and "exit" can't be confused.
struct ContactWitness final : Component, ContactListener, TouchListener {
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.node().name); }
  void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.node().name); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.node().name); }
  void OnCollisionEnter(Collider& other) override { heard.push_back("bump " + other.node().name); }
  void OnTouchEnter() override { heard.push_back("enter"); }
  void OnTouchDown() override { heard.push_back("down"); }
  void OnTouchUp() override { heard.push_back("up"); }
  void OnTouchExit() override { heard.push_back("exit"); }

  List<std::string> heard;
};

class PhysicsTest : public SceneTest {
 protected:
  static std::string NameAt(Vec2 point, uint32_t mask = Physics::kAllLayers) {
    const Hit hit = Physics::PointCast(point, mask);
    return hit ? hit.node->name : "";
  }
  static List<std::string> HeardIn(int ticks, Ref<ContactWitness> witness) {
    RunTicks(ticks);
    // Emptying the record means the next call returns only what came after this one.
    return std::exchange(witness->heard, {});
  }
};

TEST_F(PhysicsTest, ShapesAreTestedInTheirOwnSpace) {
  // Each outside point would pass if one step were skipped. The mirrored box has its center at 5 -
  // 2 * 1 = 3, and 7 is where it would be without the sign. The capsule's end is a circle of
  // radius 1 around (1, 0), and (1.9, 0.9) is about 1.27 from there, though inside the 4 by 2
  // rectangle. The polygon is a U, and (1.5, 2) lies in its notch.
  const struct {
    const char* node;
    Vec2 inside, outside;
  } cases[] = {
      {R"({"angle": 45, "BoxCollider": {"size": [4, 1]}})", {1, 1}, {1, -1}},
      {R"({"at": [5, 0], "scale": [-2, 1], "BoxCollider": {"center": [1, 0]}})", {3, 0}, {7, 0}},
      {R"({"scale": 0.01, "BoxCollider": {"size": [2000, 900]}})", {9.9f, 4.455f}, {10.1f, 0}},
      {R"({"CircleCollider": {"radius": 1}})", {0.7f, 0.7f}, {0.8f, 0.8f}},
      {R"({"CapsuleCollider": {"size": [4, 2]}})", {1.9f, 0}, {1.9f, 0.9f}},
      {R"({"PolygonCollider": {"points": [[0,0], [0,3], [1,3], [1,1], [2,1], [2,3], [3,3], [3,0], [1.5,0]]}})",
       {2.5f, 2.5f},
       {1.5f, 2}},
  };
  for (const auto& shape : cases) {
    const Ref<Node> node = Build(shape.node);
    EXPECT_TRUE(Physics::PointCast(shape.inside)) << shape.node;
    EXPECT_FALSE(Physics::PointCast(shape.outside)) << shape.node;
    // Shapes overlap from case to case, so one left behind could answer the next cast.
    DestroyNow(node);
  }
  // Three points on one line enclose nothing, so the collider is refused.
  EXPECT_THAT(Refusal(R"({"PolygonCollider": {"points": [[0,0], [1,1], [2,2]]}})"), testing::HasSubstr("area"));
}

TEST_F(PhysicsTest, ACastFindsTheLowestZThenTheFirstInTheHierarchy) {
  const Ref<Node> room = Build(R"({"children": [
      {"name": "Far", "at": [0, 0, 1], "layer": 9, "BoxCollider": {}},
      {"name": "First", "BoxCollider": {}},
      {"name": "Second", "BoxCollider": {"isTrigger": true}},
      {"name": "Flat", "at": [0, 0, -1], "scale": 0, "BoxCollider": {}}]})");
  // Flat has the lowest z but is scaled to nothing, so it can't be hit; First and Second tie, and
  // sibling order decides.
  EXPECT_EQ(NameAt({0, 0}), "First");
  EXPECT_EQ(NameAt({0, 0}, 1 << 9), "Far");
  room->Find("Second")->SetSiblingIndex(0);
  EXPECT_EQ(NameAt({0, 0}), "Second");
  // A disabled collider and an inactive node both drop out of casts, which leaves Far.
  room->Find("Second")->Get<Collider>()->SetEnabled(false);
  room->Find("First")->SetActive(false);
  EXPECT_EQ(NameAt({0, 0}), "Far");
}

TEST_F(PhysicsTest, TriggersEnterStayAndExitOnBothSides) {
  const Ref<Node> key = Build(R"({"name": "Key", "at": [0.9, 0.9], "CircleCollider": {}})");
  const auto onKey = key->Add<ContactWitness>();
  const auto onLock = Build(R"({"name": "Lock", "BoxCollider": {"isTrigger": true}})")->Add<ContactWitness>();
  // Speck sits inside Lock, yet Lock's record below names only Key.
  Build(R"({"name": "Speck", "scale": 1e-9, "BoxCollider": {"isTrigger": true}})");
  EXPECT_THAT(HeardIn(1, onKey), IsEmpty()) << "only their bounds overlap";

  key->SetPosition({0.9f, 0, 0});
  EXPECT_THAT(HeardIn(2, onKey), ElementsAre("enter Lock", "stay Lock"));
  key->SetPosition({2, 0, 0});
  // The exit comes once; the second tick apart adds nothing.
  EXPECT_THAT(HeardIn(2, onKey), ElementsAre("exit Lock"));
  EXPECT_THAT(onLock->heard, ElementsAre("enter Key", "stay Key", "exit Key"));
}

TEST_F(PhysicsTest, DeactivationDropsAContactWithoutAnExit) {
  const Ref<Node> key = Build(R"({"name": "Key", "BoxCollider": {}})");
  const auto onLock = Build(R"({"BoxCollider": {"isTrigger": true}})")->Add<ContactWitness>();
  RunTicks();
  // Off and on again between two ticks: the old contact is forgotten, so the next tick brings a
  // second enter, not a stay.
  key->SetActive(false);
  key->SetActive(true);
  RunTicks();
  DestroyNow(key);
  EXPECT_THAT(HeardIn(2, onLock), ElementsAre("enter Key", "enter Key"));
}

TEST_F(PhysicsTest, SolidCollidersCollideOnlyWithABody) {
  const auto onWall = Build(R"({"BoxCollider": {}})")->Add<ContactWitness>();
  Build(R"({"name": "Picture", "BoxCollider": {}})");
  Build(R"({"name": "Ball", "BoxCollider": {}, "Body": {}})");
  // Picture overlaps the wall too, but neither has a Body, so only Ball is reported.
  EXPECT_THAT(HeardIn(1, onWall), ElementsAre("bump Ball"));
}

TEST_F(PhysicsTest, AFingerThatSlidesOffStillLiftsFromWhatItPressed) {
  Build(R"({"at": [0, 0, -10], "tag": "MainCamera", "Camera": {}})");
  const auto button = Build(R"({"BoxCollider": {}})")->Add<ContactWitness>();
  // Going through the camera puts the press on the button whatever the screen size.
  InputFeed::Press(Camera::Main()->WorldToScreen({0, 0, 0}));
  InputFeed::Move({0, 0});
  InputFeed::Release({0, 0});
  // The up still reaches the button after the exit, because it belongs to what was pressed, not to
  // what lies under the finger.
  EXPECT_THAT(HeardIn(4, button), ElementsAre("enter", "down", "exit", "up"));
}

}  // namespace
}  // namespace platform
