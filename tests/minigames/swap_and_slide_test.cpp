/*
 * Plays boards whose parts trade places or slide between slots, by touch and by skipping. Open
 * lays the board and makes it the current mini-game; OpenSlidingToken and OpenPicture build on it
 * for the boards used by several tests. Positions are compared with a small tolerance, and most
 * tests look at a moment chosen within or after a move, so the seconds they run depend on the
 * speeds in the JSON.
 */
#include "minigames/slide/sliding_tokens.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace minigames {
namespace {

class SwapAndSlideTest : public TouchTest {
 protected:
  // The places used by the boards, two units apart. The JSON repeats these numbers, so both must
  // change together.
  static constexpr Vec2 kLeft{2, -2}, kRight{4, -2}, kAbove{2, 0};

  void Open(std::string_view members) {
    // Each call adds a handler that raises wins, so a second board in the same test would count
    // every win twice.
    Events().completeMinigame.Add([this] { ++wins; });
    board = Put("board", {0, 0}, fmt::format(R"("MinigameObject": {{}}, {})", members));
    MinigameController::instance->SetMinigame(board->Get<MinigameObject>());
  }
  Node& Part(std::string_view name) const { return *board->FindDescendant(name); }
  bool IsAt(std::string_view name, Vec2 place) const { return Distance(Vec2(Part(name).Position()), place) < 0.001f; }
  // False while a token slides, and true again once a skip has come to rest.
  static bool IsInputOpen() { return Hub().isBlockerActive(); }

  /// A token that takes a second from the left slot to the right one, and belongs in neither.
  void OpenSlidingToken() {
    // The slots are two units apart and the speed is 2, which gives the second: after 0.5 the
    // token is half way, after 1.5 it has arrived.
    Open(R"("SwapBallsMg": {"canPlay": true, "speed": 2,
              "slots": [{"slot": "Left", "neighbor": ["Right"]}, {"slot": "Right", "neighbor": ["Left"]}]},
            "children": [{"name": "Left", "at": [2, -2], "BoxCollider": {}, "children": [{"name": "Token"}]},
                         {"name": "Right", "at": [4, -2], "BoxCollider": {}}])");
  }
  /// Of two parts, the only shuffle that is not solved has them exchanged.
  void OpenPicture() {
    Open(R"("PuzzleSwitchPlacesController": {"allParts": ["A", "B"], "switchPlacesOnClick": true,
                                             "switchPlacesOnDrag": true, "distanceFromOtherPosition": 1},
            "children": [{"name": "A", "at": [2, -2], "BoxCollider": {}}, {"name": "B", "at": [4, -2], "BoxCollider": {}}])");
    // Both this check and the later gestures rest on the one possible shuffle, with A on the right
    // and B on the left.
    ASSERT_TRUE(IsAt("A", kRight));
  }

  Ref<Node> board;
  int wins = 0;
};

TEST_F(SwapAndSlideTest, ATapOnNoSlotSlidesNothing) {
  OpenSlidingToken();
  for (const Vec2& point : {Vec2(0), kBareWall}) Tap(point);
  RunSeconds(1.5f);
  EXPECT_TRUE(IsAt("Token", kLeft));
}

TEST_F(SwapAndSlideTest, AResetDuringASlideLetsPlayGoOn) {
  OpenSlidingToken();
  Tap(kLeft);
  RunSeconds(0.5f);
  ASSERT_FALSE(IsInputOpen());
  board->Get<SwapBallsMg>()->ResetTokens();
  // Long enough for the broken-off slide to have reached the right slot, had the reset not stopped
  // it.
  RunSeconds(1);
  EXPECT_TRUE(IsAt("Token", kLeft));

  Tap(kLeft);
  RunSeconds(1.5f);
  EXPECT_TRUE(IsAt("Token", kRight));
}

TEST_F(SwapAndSlideTest, ASlowClickKeepsThePartsPlaceAndThePictureIsWonOnce) {
  OpenPicture();
  // Pressed off its centre and held, B starts to move towards the finger, as the check below
  // proves. The release must still count as a click, so the tap on the other part exchanges them.
  Press(kLeft + Vec2(0.3f, 0));
  RunSeconds(0.17f);
  ASSERT_FALSE(IsAt("B", kLeft));
  Release();
  Tap(kRight);
  RunSeconds(2);
  EXPECT_EQ(wins, 1);

  // The picture is already won, so this drag must neither move a part nor win again.
  Drag({kLeft, kRight});
  RunSeconds(2);
  EXPECT_TRUE(IsAt("A", kLeft));
  EXPECT_EQ(wins, 1);
}

TEST_F(SwapAndSlideTest, NoPartIsPickedUntilBothHaveArrived) {
  OpenPicture();
  Drag({kLeft, kRight});
  RunSeconds(0.2f);  // B is there, and A on its way
  // B lies on the right by now, but a picked part would follow this drag upwards. It must stay,
  // since A has not arrived.
  Drag({kRight, kAbove});
  EXPECT_TRUE(IsAt("B", kRight));
}

TEST_F(SwapAndSlideTest, BallsAboveEachOtherAreExchangedAtOnceAndAnyNumberIsSkipped) {
  Open(R"("KxSwap": {"canPlay": true, "elements": [{"ball": "A", "currentSlot": "Low", "correctSlot": "Low"},
                                                   {"ball": "B", "currentSlot": "High", "correctSlot": "High"}]},
          "children": [
            {"name": "Low", "at": [2, -2], "children": [{"name": "A", "SpriteRenderer": {}, "BoxCollider": {}}]},
            {"name": "High", "at": [2, 0], "children": [{"name": "B", "SpriteRenderer": {}, "BoxCollider": {}}]}])");
  Drag({kLeft, kAbove});
  // No time has run since the drag, so the exchange cannot be a slide.
  EXPECT_TRUE(IsAt("A", kAbove) && IsAt("B", kLeft));

  // Both balls are out of place after the exchange, so the skip has two to bring home.
  Hub().MiniGameSkipped("");
  RunSeconds(2.1f);
  EXPECT_TRUE(IsAt("A", kLeft) && IsAt("B", kAbove));
}

TEST_F(SwapAndSlideTest, ALoneLastSlotTokenIsSkippedHome) {
  Open(R"("KxLastSlotMG": {"slots": [{"slot": "Left", "startSlot": true, "occupied": true}, {"slot": "Right"}],
            "tokens": [{"token": "Token", "startPosition": "Left", "currentParent": "Left", "correctTokenParent": "Right"}]},
          "children": [{"name": "Left", "at": [2, -2], "children": [{"name": "Token"}]}, {"name": "Right", "at": [4, -2]}])");
  Hub().MiniGameSkipped("");
  RunSeconds(1.1f);
  EXPECT_TRUE(IsAt("Token", kRight));
  EXPECT_TRUE(IsInputOpen());
}

}  // namespace
}  // namespace minigames
