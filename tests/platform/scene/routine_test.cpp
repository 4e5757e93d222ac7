/*
 * Checks when routines go on after a wait, and what stops, finishes or breaks them. The routines
 * run on one host component, and most note a label with the frame number, so the expected lists
 * fix both the tick and the order within it. A routine may await a wait, a future, a handle or
 * another routine, and the helper After wraps any of these. Tests that call Finish run no ticks at
 * all.
 */
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public SceneTest {
 protected:
  /// Notes the tick on which `wait` ended.
  template <class Wait>
  Routine After(Wait wait, std::string label) {
    co_await wait;
    trace.push_back(fmt::format("{} {}", label, Time::Frame()));
  }

  Routine TwoEndsOfFrame() {
    co_await NextFrame();
    // Begins in the update part of the tick, so it ends in the same tick. The second begins in the
    // end-of-frame phase itself and has to wait for the next one.
    co_await After(EndOfFrame(), "first");
    co_await After(EndOfFrame(), "second");
  }

  Routine Interrupted(std::function<void()> interruption) {
    // Lives in the routine's frame, with its characters on the heap. Reading it after the
    // interruption shows that the frame outlasts the loss of its host until the next wait.
    const std::string local = "a text too long to be stored in place";
    co_await NextFrame();
    interruption();
    trace.push_back(local.substr(0, 6));
    co_await NextFrame();
    trace.push_back("too far");
  }

  Ref<Component> host = CreateNode("host")->Add<Component>();
  List<std::string> trace;
};

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndThenInTheOrderOfStarting) {
  const Future<int> answer = InBackground([] { return 7; });
  host->StartRoutine(After(Seconds(0.1f), "tenth"));
  host->StartRoutine(After(EndOfFrame(), "end"));
  host->StartRoutine(After(Seconds(0), "zero"));
  host->StartRoutine(After(NextFrame(), "frame"));
  host->StartRoutine(After(FixedStep(), "step"));
  host->StartRoutine(After(answer, "answer"));
  host->StartRoutine(After(Until([] { return Time::Frame() == 6; }), "until"));
  host->StartRoutine(After(RealSeconds(0.05f), "real"));
  RunTicks(10);
  // The order of starting decides only within a phase: "step" was started fifth yet comes first,
  // and "end" second yet comes last in tick 1. At 60 ticks a second 0.1 s is 6 ticks, where
  // "tenth" precedes "until" because it was started earlier.
  EXPECT_THAT(trace, ElementsAre("step 1", "zero 1", "frame 1", "answer 1", "end 1", "real 3", "tenth 6", "until 6"));
}

TEST_F(RoutineTest, AnEndOfFrameWaitEndsInItsOwnTickUnlessItBeganInThatPhase) {
  host->StartRoutine(TwoEndsOfFrame());
  RunTicks(3);
  EXPECT_THAT(trace, ElementsAre("first 1", "second 2"));
}

TEST_F(RoutineTest, ARoutineThatLosesItsHostRunsOnToItsNextWaitOnly) {
  // The lambdas reach host through the fixture, so they act on the one that the loop has just
  // created. The last case switches off and on again, which must not revive the routine.
  const List<std::function<void()>> interruptions = {
      [&] { host->StopRoutines("Mine"); },
      [&] { host->node().SetActive(false); },
      [&] { DestroyNow(host); },
      [&] { DestroyNow(host->node()); },
      [&] { host->node().SetActive(false), host->node().SetActive(true); },
  };
  for (const auto& interruption : interruptions) {
    // A fresh host for each case, since the one before may be destroyed or inactive.
    host = CreateNode("host")->Add<Component>();
    const RoutineHandle handle = host->StartRoutine(Interrupted(interruption), "Mine");
    RunTicks(3);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a text"));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, AStaleHandleStopsNothingAndAnInactiveNodeStartsNothing) {
  const RoutineHandle stale = host->StartRoutine(After(NextFrame(), "first"));
  RunTicks(2);
  host->StartRoutine(After(NextFrame(), "second"));
  // The first routine has ended by now, and a new one runs on the same host. The old handle must
  // not stop it.
  stale.Stop();
  RunTicks();
  host->node().SetActive(false);
  // No tick follows, so this would catch a routine that begins at once on an inactive node.
  host->StartRoutine(After(Routine(), "never"));
  EXPECT_THAT(trace, ElementsAre("first 1", "second 3"));
}

TEST_F(RoutineTest, AWaiterGoesOnWhenTheAwaitedEndsOrIsStopped) {
  const RoutineHandle ends = host->StartRoutine(After(Seconds(0.05f), "ends"));
  const RoutineHandle stopped = host->StartRoutine(After(Seconds(9), "never"));
  host->StartRoutine(After(ends, "waited"));
  host->StartRoutine(After(stopped, "released"));
  RunTicks(4);
  stopped.Stop();
  RunTicks(2);
  // The waiter goes on in the very tick in which "ends" does. Stopping after tick 4 releases the
  // other waiter in tick 5, though the stopped routine never notes its own label.
  EXPECT_THAT(trace, ElementsAre("ends 3", "waited 3", "released 5"));
}

TEST_F(RoutineTest, FinishingRunsTheRoutineAndWhatItAwaitsToTheEnd) {
  float share = 0;
  bool finishedAwaited = false;
  const RoutineHandle glide = host->StartRoutine(Over(2, [&](float t) { share = t; }));
  const RoutineHandle step = host->StartRoutine(After(glide, "step"));
  // The condition never holds, so the wait can end only by being finished, which calls the second
  // function.
  const RoutineHandle other =
      host->StartRoutine(After(Until([] { return false; }, [&] { finishedAwaited = true; }), "other"));
  // Finishing the waiter also finishes the glide it awaits, whose last call gets exactly 1. No
  // tick has run, hence frame 0 in the trace.
  step.Finish();
  other.Finish();
  EXPECT_EQ(share, 1);
  EXPECT_TRUE(finishedAwaited);
  EXPECT_THAT(trace, ElementsAre("step 0", "other 0"));

  // A glide without end cannot be run to its end, and finishing it must report a fault and return.
  host->StartRoutine(Over(INFINITY, [](float) {})).Finish();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not end")));
}

TEST_F(RoutineTest, AFaultInACalledRoutineEndsTheCallerToo) {
  host->StartRoutine(After(Interrupted([] { Fault("broken"); }), "caller"));
  RunTicks(3);
  EXPECT_THAT(trace, IsEmpty());
  // One fault for two routines: the caller ends with the called one and adds no report of its own.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, WorkAheadGivesEachStepATurnATickSoThatAnEndlessOneHoldsUpNoOther) {
  const Ref<Node> endless = CreateNode("endless");
  endless->Add<Component>()->WorkAhead([&] {
    trace.push_back(fmt::format("endless {}", Time::Frame()));
    return true;
  });
  int left = 2;
  host->WorkAhead([&] {
    trace.push_back(fmt::format("short {}", Time::Frame()));
    return --left > 0;
  });
  RunTicks(5);
  Destroy(endless);
  RunTicks(3);
  // One step is done per tick, by turns. After "short 4" that work is finished and the endless one
  // has the ticks to itself. Destroy waits for the end of the tick, so "endless 6" still comes.
  EXPECT_THAT(trace, ElementsAre("endless 1", "short 2", "endless 3", "short 4", "endless 5", "endless 6"));
}

}  // namespace
}  // namespace platform
