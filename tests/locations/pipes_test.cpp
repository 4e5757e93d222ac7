/*
 * Taps pipes on a small board and checks which lamps are lit and whether a win is reported. Open
 * builds the board with the number of connections that each lamp wants, and makes it the current
 * minigame before any tap.
 */
#include "locations/late/location_39_03_pipes.h"
#include "platform/graphics/sprite_renderer.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace locations {
namespace {

/// Two lamps, with one pipe between them and one more at the right lamp only. A pipe touches a lamp two units away.
class PipesTest : public room::TouchTest {
 protected:
  static constexpr Vec2 kMiddle{-1, -2}, kRight{3, -2};

  void Open(int leftWants, int rightWants) {
    board = Put("board", {0, 0},
                fmt::format(R"("MinigameObject": {{}},
      "Location_39_03_Tokens_Minigame": {{"canPlay": true, "pipes": ["Middle", "Right"], "pipesToTurnOn": [0],
        "tokens": [{{"token": "LeftLamp", "wantedConnections": {}}}, {{"token": "RightLamp", "wantedConnections": {}}}]}},
      "children": [
        {{"name": "LeftLamp", "at": [-3, -2], "SpriteRenderer": {{}}}}, {{"name": "RightLamp", "at": [1, -2], "SpriteRenderer": {{}}}},
        {{"name": "Middle", "at": [-1, -2], "SpriteRenderer": {{}}, "BoxCollider": {{}}}},
        {{"name": "Right", "at": [3, -2], "SpriteRenderer": {{}}, "BoxCollider": {{}}}}])",
                            leftWants, rightWants));
    // The board's own collider is switched off, which leaves the taps to the pipes.
    board->Get<Collider>()->SetEnabled(false);
    MinigameController::instance->SetMinigame(board->Get<MinigameObject>());
    RunTicks();
  }
  bool IsLit(std::string_view lamp) const { return board->FindDescendant(lamp)->Get<SpriteRenderer>()->color.a > 0.5f; }

  Ref<Node> board;
  const int& wins = Count(Events().completeMinigame);
};

TEST_F(PipesTest, APipeThatLightsOneLampAndPutsOutTheOtherWinsNothing) {
  Open(1, 0);
  Tap(kRight);
  Tap(kRight);  // the right lamp is judged with none on, as it wants
  ASSERT_TRUE(IsLit("RightLamp"));

  // This pipe gives each lamp one connection: right for the left lamp, which wants 1, and wrong
  // for the right one, which wants 0.
  Tap(kMiddle);
  EXPECT_TRUE(IsLit("LeftLamp"));
  EXPECT_FALSE(IsLit("RightLamp"));
  EXPECT_EQ(wins, 0);
}

TEST_F(PipesTest, ASkipShowsTheSolutionAndReportsOnce) {
  Open(1, 1);
  // This pipe isn't in the solution. The skip has to turn it off as well, or the right lamp would
  // have two connections instead of one.
  Tap(kRight);
  Hub().MiniGameSkipped("");
  RunTicks();
  EXPECT_TRUE(IsLit("LeftLamp") && IsLit("RightLamp"));
  EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace locations
