/*
 * Checks events that call operations by name from data, and nodes that attach themselves to a
 * holder by id. The probe logs its calls in order, which shows what ran and whether one callback
 * waited for another.
 */
#include "room/events/multi_event.h"
#include "support/scene_test.h"

namespace room {
namespace {

class MultiEventProbe final : public Component {
 public:
  static void Describe(Type<MultiEventProbe>& type);

  // Logs before it waits, so "slow" tells that the routine has started, not that it has ended.
  Routine Slow() {
    calls.push_back("slow");
    co_await Seconds(2);
  }

  MultiEvent event;
  List<std::string> calls;
};

REGISTER(MultiEventProbe) {
  FIELDS(event);
  OPERATIONS(Slow);
  // Both operations share a name and differ in their arguments. They log differently, "int"
  // against text and number such as "a3", so the log shows which one was picked.
  type.Operation("Note", [](MultiEventProbe& probe, int) { probe.calls.push_back("int"); });
  type.Operation(
      "Note", [](MultiEventProbe& probe, int n, std::string text) { probe.calls.push_back(text + std::to_string(n)); });
}

class EventsTest : public SceneTest {
 protected:
  /// A copy of a probe whose event calls a routine, an operation that it lacks, and one of two of the same name.
  static Ref<MultiEventProbe> Probe(bool wait) {
    // The doubled braces are plain ones after formatting, and the single pair in waitForIt takes
    // the flag. A Float fits neither Note, so the second callback must leave no trace.
    const Ref<Node> original = Build(fmt::format(R"({{"MultiEventProbe": {{"event": {{"callbacks": [
      {{"component": "MultiEventProbe", "method": "Slow"}},
      {{"component": "MultiEventProbe", "method": "Note", "arguments": [{{"type": "Float", "float": 1}}]}},
      {{"component": "MultiEventProbe", "method": "Note", "waitForIt": {},
        "arguments": [{{"type": "Int", "int": 3}}, {{"type": "String", "string": "a"}}]}}]}}}}}})",
                                                 wait));
    // Handing out the clone proves that its callbacks reach the copy's own log and not the
    // original's.
    return Clone(*original)->Get<MultiEventProbe>();
  }
};

TEST_F(EventsTest, CallbacksGoByNameAndArgumentTypes) {
  const auto probe = Probe(false);
  // No tick has to pass: Slow is started and left running, and Note follows within the same call.
  probe->event.Invoke();
  EXPECT_THAT(probe->calls, testing::ElementsAre("slow", "a3"));
}

TEST_F(EventsTest, OneWaitingCallbackMakesAllWait) {
  const auto probe = Probe(true);
  // The flag is set on the last callback only, yet that one is held back until the two seconds of
  // Slow are over.
  probe->event.Invoke();
  RunSeconds(2);
  EXPECT_THAT(probe->calls, testing::ElementsAre("slow"));
  RunTicks(3);
  EXPECT_THAT(probe->calls, testing::ElementsAre("slow", "a3"));
}

TEST_F(EventsTest, NodesWaitForAHolderThatComesLater) {
  const Ref<Node> follower = Build(R"({"at": [1, 0], "FollowObject": {"followObjectId": "kite"}})");
  const Ref<Node> child = Build(R"({"ParentChange": {"parentId": "kite", "localPositionInParent": [0, 1]}})");
  // Both nodes look for "kite" before there is one, and must go on looking.
  RunTicks(3);
  const Ref<Node> kite = Build(
      R"({"at": [3, 0], "FollowObjectHolder": {"followObjectId": "kite"}, "ParentHolder": {"parentId": "kite"}})");
  RunTicks(2);
  kite->SetPosition({5, 2, 0});
  RunTicks();
  // The follower keeps its distance: the kite moves by 2, 2, and so 1, 0 becomes 3, 2. The child
  // is instead placed at 0, 1 from its new parent, at 5, 3.
  EXPECT_EQ(follower->Position(), Vec3(3, 2, 0));
  EXPECT_EQ(child->Position(), Vec3(5, 3, 0));
}

}  // namespace
}  // namespace room
