/*
 * Follows components through their life by comparing a shared trace of steps such as "a awake"
 * with the expected order. Witness writes the trace and can run a hook inside a step, which lets a
 * test switch, destroy or fault at that very moment. The fixture builds its room inactive, so
 * hooks are in place before the first callback, and activating the room sets things going. Events,
 * delayed calls and reparenting are checked with the same two components.
 */
#include "platform/content/documents.h"
#include "platform/loop.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kept outside the components, so that it can still be read after they are destroyed.
List<std::string> trace;

/// Notes each step of its life as "name step", and runs the hook of that step.
struct Witness : Component {
  static void Describe(Type<Witness>& type);
  void Note(const std::string& step) {
    trace.push_back(node().name + " " + step);
    // The hook is taken out before it is called, so it runs once. A hook that brings about the
    // same step again does not recurse.
    if (const auto hook = std::exchange(hooks[step], {})) hook();
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note(IsQuitting() ? "quit" : "disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::map<std::string, std::function<void()>> hooks;
};

REGISTER(Witness) {}

class LifecycleTest : public SceneTest {
 protected:
  LifecycleTest() { trace.clear(); }
  // Empties the trace as it returns it, so an expectation sees what happened since the last call.
  // Called alone, it discards the steps so far.
  static List<std::string> Trace() { return std::exchange(trace, {}); }

  Ref<Node> room =
      Build(R"({"active": false, "children": [{"name": "a", "Witness": {}}, {"name": "b", "Witness": {}}]})");
  // Must stay below room, since members are initialised in the order of their declaration.
  Ref<Witness> a = room->Child(0)->Get<Witness>(), b = room->Child(1)->Get<Witness>();
};

TEST_F(LifecycleTest, AllAreCreatedBeforeAnyStartsAndUpdatesKeepTheOrderOfCreation) {
  room->SetActive(true);
  RunTicks();
  EXPECT_THAT(Trace(),
              ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start", "a update", "b update"));
  a->SetEnabled(false);
  RunTicks();
  a->SetEnabled(true);
  RunTicks();
  // Disabling takes effect at once, ahead of the tick. Enabling again repeats neither awake nor
  // start.
  EXPECT_THAT(Trace(), ElementsAre("a disable", "b update", "a enable", "a update", "b update"));
}

TEST_F(LifecycleTest, SwitchingFromInsideAnEnableGivesOneDisableForEachEnable) {
  a->hooks["enable"] = [&] { room->SetActive(false); };
  room->SetActive(true);
  // The room is switched off before b has its turn, so b is not even awakened.
  EXPECT_THAT(Trace(), ElementsAre("a awake", "a enable", "a disable"));
  room->SetActive(true);
  Trace();
  a->hooks["disable"] = [&] { room->SetActive(true); };
  room->SetActive(false);
  // The room is on again before b is reached, so b sees neither step and stays enabled.
  EXPECT_THAT(Trace(), ElementsAre("a disable", "a enable"));
  EXPECT_TRUE(b->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheTickAndEmptiesReferences) {
  room->SetActive(true);
  RunTicks();
  Trace();
  a->hooks["update"] = [&] { Destroy(room); };
  // Destroys b while the room's own destruction is under way. The trace must still hold one "b
  // destroy".
  a->hooks["destroy"] = [&] { DestroyNow(b->node()); };
  RunTicks();
  EXPECT_THAT(Trace(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
  // A new component may take the place of an old one in memory. The old references must stay empty
  // and not find the newcomer.
  CreateNode("takes a freed slot")->Add<Witness>();
  EXPECT_FALSE(room || a || b);
}

TEST_F(LifecycleTest, AFaultEndsOneCallbackAndNamesItsNode) {
  a->hooks["update"] = [] { Ref<Node>()->SetActive(true); };
  b->hooks["update"] = [] { List<int>{1}[-1] = 0; };
  room->SetActive(true);
  // Both hooks fault in the first tick and are then used up. The second tick shows that the
  // components go on updating.
  RunTicks(2);
  EXPECT_THAT(TakeFaults(),
              ElementsAre(HasSubstr("empty reference was used (in Witness of a)"), HasSubstr("index -1")));
  EXPECT_EQ(Trace().back(), "b update");
}

TEST_F(LifecycleTest, ASceneLoadSparesMarkedNodesAndShutdownResetsStatics) {
  static Static<int> launches{1};
  launches = 5;
  ProvideDocument("next.json", Json::Parse(R"({"name": "c", "Witness": {}})"));
  room->SetActive(true);
  KeepAcrossScenes(b->node());
  LoadScene("next.json");
  RunTicks();
  EXPECT_TRUE(!a && b && FindNode("c"));
  Trace();
  Shutdown();
  // The kept node outlives the loaded scene: c is destroyed before b, although b is told first
  // that the game quits.
  EXPECT_THAT(Trace(), ElementsAre("b quit", "c quit", "c destroy", "b destroy"));
  EXPECT_EQ(*launches, 1);
}

TEST_F(LifecycleTest, ListenersMayComeAndGoDuringARaise) {
  Event<int> event;
  // Captured by reference, because the first listener is added before this id is known.
  ListenerId second = 0;
  event.Add(a.Get(), [&](int depth) {
    trace.push_back(fmt::format("first {}", depth));
    if (depth > 0) return;
    event.Remove(second);
    event.Add([&] { trace.push_back("added"); });
    event.Raise(1);
    DestroyNow(b);
  });
  second = event.Add([] { trace.push_back("removed"); });
  event.Add(b.Get(), [] { trace.push_back("owned"); });
  event.Raise(0);
  // The inner raise yields "first 1", "owned" and "added". Back in the outer one, b is gone, the
  // second listener is removed, and the one added during the raise has to wait for a later raise.
  EXPECT_THAT(Trace(), ElementsAre("first 0", "first 1", "owned", "added"));
}

TEST_F(LifecycleTest, AMemberListenerIsRemovedByItsName) {
  Event<std::string> event;
  event.Add(a.Get(), &Witness::Note);
  event.Add(b.Get(), &Witness::Note);
  event.Remove(a.Get(), &Witness::Note);
  event.Raise("heard");
  EXPECT_THAT(Trace(), ElementsAre("b heard"));
}

TEST_F(LifecycleTest, DelayedCallsRunWhileInactiveAndEndWithTheirComponent) {
  a->CallEvery(0.5f, 1, [&] { a->Note("tick"); });
  a->CallAfter(1, [&] { a->Note("cancelled"); }, "Late");
  b->CallAfter(1, [] { trace.push_back("orphan"); });
  a->CancelCalls("Late");
  DestroyAfter(b, 0.9f);
  // A tick is a sixtieth of a second, so 29 ticks end just short of 0.5 s. By tick 90, at 1.5 s,
  // the call has come twice, while b was gone at 0.9 s, before its call at 1 s.
  RunTicks(29);
  EXPECT_THAT(Trace(), IsEmpty());
  RunTicks(61);
  EXPECT_THAT(Trace(), ElementsAre("a tick", "a tick"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  const Ref<Node> shelf = Build(R"({"at": [1, 2], "angle": 90, "scale": 2, "children": [{}]})");
  Node& cup = a->node();
  cup.SetPosition({1, 4, -1});
  cup.SetAngle(-30);
  cup.SetParent(shelf);
  EXPECT_EQ(cup.SiblingIndex(), 1);
  // The cup stands (0, 2) from the shelf. Turned back by 90 degrees that is (2, 0), and halved for
  // the scale (1, 0). The angle -30 - 90 = -120 is given as 240.
  EXPECT_LT(Distance(cup.LocalPosition(), {1, 0, -1}), 1e-5f);
  EXPECT_EQ(cup.LocalAngle(), 240);
  EXPECT_EQ(cup.LocalScale(), Vec3(0.5f, 0.5f, 1));
  shelf->SetLocalPosition({0, 0, 0});
  EXPECT_LT(Distance(cup.Position(), {0, 2, -1}), 1e-5f);
  EXPECT_TRUE(a->IsActiveAndEnabled());
}

}  // namespace
}  // namespace platform
