/*
 * Checks swap puzzles by calling their methods directly: a solved board must raise its finish
 * event once, and moves asked for while another runs must keep their order.
 */
#include "minigames/swap/row_swap.h"
#include "minigames/swap/sum_swap.h"
#include "support/scene_test.h"

namespace minigames {
namespace {

using SwapTest = SceneTest;

TEST_F(SwapTest, SolvedSumsFinishOnlyOnce) {
  const auto board = Build(R"json({"KxMathematicsSlots": {"onFinish": ["Lamp:SetActive(true)"]},
                                   "children": [{"name": "Lamp", "active": false}]})json");
  const auto lamp = board->Find("Lamp");
  for (const bool isFirstPress : {true, false}) {
    // The board lists no sums, so nothing is left unsolved and the first press finishes it.
    board->Get<KxMathematicsSlots>()->Pressed(Vec3(0), {});
    RunTicks(2);
    EXPECT_EQ(lamp->IsActiveSelf(), isFirstPress);
    lamp->SetActive(false);
  }
}

TEST_F(SwapTest, AShortAnchorKeepsTheOrderOfPlayAndShowsItsSolution) {
  const auto board = Build(R"({
    "KxSwapVA": {"elements": [{"ball": "A", "correctPosition": "Goal"}, {"ball": "B", "correctPosition": "Goal"},
                              {"ball": "C", "correctPosition": "Goal"}]},
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Goal"}]})");
  for (int i = 0; i < board->ChildCount(); ++i) board->Child(i)->SetPosition(Vec3(i, 0, 0));
  const auto anchor = board->Get<KxSwapVA>();
  const auto a = board->Find("A");

  anchor->MoveBalls(0, 1, 2);
  // This shorter move is asked for while the first, of two seconds, still runs. A must
  // nevertheless end at 1, where B began.
  anchor->MoveBalls(1, 2, 0.5f);
  RunSeconds(2.5f);
  EXPECT_EQ(a->Position().x, 1);

  anchor->SkipMg();
  RunSeconds(2);
  // The children were placed by index, so Goal lies at 3.
  EXPECT_EQ(a->Position().x, 3);
}

}  // namespace
}  // namespace minigames
