#include "minigames/code/kx_counter.h"
#include "minigames/sequence/counter_controller.h"
#include "minigames/sequence/kx_sequence_extended.h"
#include "support/scene_test.h"

namespace minigames {
namespace {

using SequenceTest = SceneTest;

struct Target final : CounterObject {
  void Reset() override { ++resets; }
  int resets = 0;
};

TEST_F(SequenceTest, WrongHitsRestartTheCountAsTheSwitchesSay) {
  struct Case {
    std::string switches, hits, expected;
    int resets;
  };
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
    EXPECT_EQ(b->resets, test.resets) << test.switches;
  }
}

TEST_F(SequenceTest, ACounterKeepsItsCeilingAndCompletesOnlyByCountingDown) {
  const auto board = Build(R"json({
    "KxCounter": {"counter": {"startingCounterValue": 2, "OnCounterComplete": [{"eventToTrigger": "Done:SetActive(true)"}]}},
    "children": [{"name": "Done", "active": false}]})json");
  const auto counter = board->Get<KxCounter>();
  counter->SetCounterToSpecificValue(0);
  counter->DecreseCounter();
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
    done->SetActive(false);
  }
}

}  // namespace
}  // namespace minigames
