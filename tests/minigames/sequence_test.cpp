/*
 * Checks the counting and sequence puzzles through their own methods, without touches. Target
 * stands in for a thing that is hit: it counts the resets and finishes that CounterController
 * hands it, while the return value of TryIncriseCounter tells whether a hit was accepted. The
 * later tests cover a win inside a real mini-game, a counter that runs down, and a sequence that
 * must not finish twice.
 */
#include "minigames/code/kx_counter.h"
#include "minigames/sequence/counter_controller.h"
#include "minigames/sequence/kx_sequence_extended.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace minigames {
namespace {

using SequenceTest = SceneTest;

// Counts the calls it gets, so a test can tell one reset or finish from several.
struct Target final : CounterObject {
  void Reset() override { ++resets; }
  void Finish() override { ++finishes; }
  int resets = 0, finishes = 0;
};

TEST_F(SequenceTest, WrongHitsRestartTheCountAsTheSwitchesSay) {
  struct Case {
    std::string switches, hits, expected;
    int resets;
  };
  // The steps want A twice and B once. In free order the second B is one too many. In strict order
  // the third A stands where B is due, and with the reset switch the count restarts, so the fourth
  // A is right again. Checked at the end, A B B is judged only after three hits, then reset as a
  // whole.
  for (const Case& test : std::vector<Case>{
           {R"("followOrder": false)", "BBA", "+-+", 0},
           {R"("followOrder": true)", "BAA", "-++", 0},
           {R"("followOrder": true, "resetCounterOnMistake": true)", "AAAA", "++-+", 1},
           {R"("followOrder": true, "checkCorrectionAtTheEnd": true)", "ABB", "+--", 1},
       }) {
    const auto board = Build(R"({"children": [{"name": "A"}, {"name": "B"}, {"CounterController": {)" + test.switches +
                             R"(, "allSteps": [{"target": "A", "repeat": 2}, {"target": "B"}]}}]})");
    const auto a = board->Find("A")->Add<Target>(), b = board->Find("B")->Add<Target>();
    RunTicks();
    std::string judged;
    for (const char hit : test.hits) judged += (hit == 'A' ? a : b)->TryIncriseCounter() ? '+' : '-';
    EXPECT_EQ(judged, test.expected) << test.switches;
    // B is asked because a reset must reach all targets: in the row AAAA it was not even hit.
    EXPECT_EQ(b->resets, test.resets) << test.switches;
  }
}

class CounterWinTest : public room::TouchTest {};

TEST_F(CounterWinTest, TheLastExpectedHitFinishesEveryObjectAndTheMiniGame) {
  const auto shelf = Put("shelf", {0, 0}, R"("MinigameObject": {})");
  const auto things = Build(R"({"children": [{"name": "A"}, {"name": "B"}, {"CounterController": {
    "allSteps": [{"target": "A", "repeat": 2}, {"target": "B"}]}}]})",
                            shelf);
  const auto a = things->Find("A")->Add<Target>(), b = things->Find("B")->Add<Target>();
  MinigameController::instance->SetMinigame(shelf->Get<MinigameObject>());
  const int& wins = Count(Events().completeMinigame);
  RunTicks();
  // Without a switch the order is free, and a hit too many is ignored.
  for (const auto& hit : {b, b, a, a}) {
    // Looked at before each hit, the last included, so the win can come only from the fourth. The
    // second B is ignored and does not count towards the three needed.
    EXPECT_EQ(wins, 0);
    hit->TryIncriseCounter();
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(a->finishes + b->finishes, 2);
  EXPECT_EQ(a->resets, 0);
}

TEST_F(SequenceTest, ACounterKeepsItsCeilingAndCompletesOnlyByCountingDown) {
  const auto board = Build(R"json({
    "KxCounter": {"counter": {"startingCounterValue": 2, "OnCounterComplete": [{"eventToTrigger": "Done:SetActive(true)"}]}},
    "children": [{"name": "Done", "active": false}]})json");
  const auto counter = board->Get<KxCounter>();
  counter->SetCounterToSpecificValue(0);
  counter->DecreseCounter();
  // The starting value 2 is also the ceiling, so five steps up from 0 end at 2 and two steps down
  // complete. Without the ceiling they would end at 3.
  for (int i = 0; i < 5; ++i) counter->IncreseCounter();
  counter->DecreseCounter();
  EXPECT_FALSE(board->Find("Done")->IsActiveSelf());
  counter->DecreseCounter();
  EXPECT_TRUE(board->Find("Done")->IsActiveSelf());
}

TEST_F(SequenceTest, AWonAttemptFinishesOnlyOnce) {
  Build(R"({"InputManager": {}})");
  const auto board = Build(R"json({
    "KxSequence_Extended": {"checkIfCorrect": "OnEND", "onFinish": ["Done:SetActive(true)"],
                            "sequenceList": [{"sequenceObject": "A", "correctPositionInSequence": [0]}]},
    "children": [{"name": "A"}, {"name": "Done", "active": false}]})json");
  const auto done = board->Find("Done");
  for (const bool isFirstTap : {true, false}) {
    board->Get<KxSequence_Extended>()->SequenceCheck(board->Find("A"));
    RunTicks(2);
    EXPECT_EQ(done->IsActiveSelf(), isFirstTap);
    // The node is hidden again so that a second finish would show.
    done->SetActive(false);
  }
}

}  // namespace
}  // namespace minigames
