/*
 * Plays small boards the way a player does: a fixture lays a board built from JSON into the room,
 * makes it the current mini-game, then presses, drags and taps at the positions of named nodes.
 * Time passes only through RunTicks and RunSeconds, so a test must run on before it reads what a
 * gesture led to. Wins are counted from the completeMinigame event, over the whole test, whatever
 * number of boards it opens. The last test opens no mini-game, as its dial is tried alone.
 */
#include "minigames/board/kx_sudoku.h"
#include "minigames/board/puzzle_classic_controller.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace minigames {
namespace {

// Holds the board under test, the helpers that write its JSON and the count of wins. Tests that
// open several boards destroy the old one before the next.
class BoardTest : public room::TouchTest {
 protected:
  /// Lays an open mini-game with these members in front of the shed.
  void Open(const std::string& members) {
    // The members follow the MinigameObject in the same JSON object, so they must be a list of
    // members without the outer braces.
    board = Put("board", {0, 0}, R"("MinigameObject": {}, )" + members);
    // The board's own collider lies in the same place as the parts and could take the touches
    // meant for them.
    board->Get<Collider>()->SetEnabled(false);
    // The board must be current before the first tick, so that the puzzle starts as part of an
    // open mini-game.
    MinigameController::instance->SetMinigame(board->Get<MinigameObject>());
    RunTicks();
  }
  Vec2 At(std::string_view name) const { return board->FindDescendant(name)->Position(); }
  bool Shows(std::string_view name) const { return board->FindDescendant(name)->IsActiveSelf(); }

  /// Two rows of two slots, two units apart, and a minipanel.
  static std::string Sudoku(const std::string& settings) {
    // Node "0" and node "1" are the templates of the numbers, and the settings are spliced in as
    // the last members of KxSudoku, so they must not be empty or end in a comma.
    return R"("KxSudoku": {"numbersContainer": "Numbers", "slotsContainer": "Slots", "haveMinipanel": true,
                           "mpNumbersContainer": "Numbers", "mpSlotsContainer": "Mini", )" +
           settings + R"(}, "children": [
      {"name": "Numbers", "active": false, "children": [{"name": "0", "SpriteRenderer": {}}, {"name": "1", "SpriteRenderer": {}}]},
      {"name": "Slots", "children": [{"name": "A", "BoxCollider": {}}, {"name": "B", "at": [2, 0], "BoxCollider": {}},
        {"name": "C", "at": [0, -2], "BoxCollider": {}}, {"name": "D", "at": [2, -2], "BoxCollider": {}}]},
      {"name": "Mini", "children": [{}, {}, {}, {}]}])";
  }
  /// The numbers in those slots, row by row.
  std::string Numbers(std::string_view slots) const {
    // A piece is told by the first letter of its name, "0" or "1". Each slot must hold a piece as
    // its first child, or Child(0) has nothing to give.
    std::string numbers;
    for (const auto& slot : board->Find(slots)->Children()) numbers += slot->Child(0)->name.front();
    return numbers;
  }
  // Members left out are zero: the first entry fixes 0 at row 0, column 0, the second fixes 1 at
  // row 0, column 1. Only the bottom row is left to chance.
  static constexpr char kTopRowGiven[] = R"("useRandomFixedSlots": false, "showAllRandomized": true,
      "fixedSlots": {"index": [{"number": 0}, {"col": 1, "number": 1}]})";

  /// Three pieces that belong in a row, a unit apart. The last two already lie so, but are not joined.
  static std::string Jigsaw(const std::string& settings) {
    // A connector is a child of part1 and marks where part2 belongs. Only A has a collider, so B
    // and C can move only by being joined to it. With A's final place at 0.7, 1.3, a finished row
    // has B at 1.7 and C at 2.7.
    return R"("PuzzleClassicController": {"allConnections": [{"part1": "B", "part2": "C", "connector": "ToC"},
                                                             {"part1": "A", "part2": "B", "connector": "ToB"}], )" +
           settings + R"(}, "children": [
      {"name": "A", "at": [-3, 0], "BoxCollider": {}, "SpriteRenderer": {},
       "PuzzleClassicPart": {"finalLocalPosition": [0.7, 1.3]}, "children": [{"name": "ToB", "at": [1, 0]}]},
      {"name": "B", "at": [1, 0], "SpriteRenderer": {}, "PuzzleClassicPart": {}, "children": [{"name": "ToC", "at": [1, 0]}]},
      {"name": "C", "at": [2, 0], "SpriteRenderer": {}, "PuzzleClassicPart": {}}])";
  }

  Ref<Node> board;
  // A reference to a running count: it grows with each event, and a test that plays several rounds
  // must compare it with its value before the round.
  const int& wins = Count(Events().completeMinigame);
};

TEST_F(BoardTest, ASudokuIsNeverDealtSolvedAndItsMinipanelFollowsToTheWin) {
  for (int deal = 0; deal < 12; ++deal) {
    if (board) DestroyNow(board);
    Open(Sudoku(kTopRowGiven));
    // Under a top row of 0 1, the bottom row can be 1 0, which is solved, or 0 1, which is not. A
    // shuffle that did not look would pass twelve deals only once in 4096 runs.
    ASSERT_EQ(Numbers("Slots"), "0101");
  }
  Drag({At("C"), At("A")});  // a given cell
  RunSeconds(1);
  EXPECT_EQ(wins, 0);
  // This relies on the drop on the given cell having changed nothing. The bottom row 0 1 becomes 1
  // 0, so both columns hold each number once and the minipanel reads 0110.
  Drag({At("C"), At("D")});
  RunSeconds(1);
  EXPECT_EQ(Numbers("Mini"), "0110");
  EXPECT_EQ(wins, 1);
}

TEST_F(BoardTest, ASudokuPieceDroppedOnItsOwnCellEndsCentred) {
  Open(Sudoku(kTopRowGiven));
  // The drop is 0.4 off in both directions, still far nearer to C than to the other slots two
  // units away.
  Drag({At("C"), At("C") + Vec2(0.4f)});
  RunSeconds(1);
  const auto piece = board->FindDescendant("C")->Child(0);
  EXPECT_EQ(Vec2(piece->LocalPosition()), Vec2(0));
  // Being centred is not enough: the piece must also be back at the sorting order of its template,
  // or it would stay drawn as if held.
  EXPECT_EQ(piece->Get<SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(BoardTest, ASudokuPieceDroppedOnItsOwnCellIsTestedOnlyOnceHome) {
  std::string sudoku = Sudoku(std::string(kTopRowGiven) + R"(, "travelBackSpeed": 1, "add": "Empty")");
  // The last closing bracket ends the board's list of children, so the marker node becomes one
  // more child beside "Numbers", "Slots" and "Mini".
  sudoku.insert(sudoku.rfind(']'), R"(, {"name": "Empty", "active": false})");
  Open(sudoku);
  const auto cell = board->FindDescendant("C");
  Drag({At("C"), At("C") + Vec2(0.4f)});
  // The way home is the diagonal of 0.4 by 0.4, about 0.57 units. At a speed of 1 the piece has
  // done 0.2 of them by now.
  RunSeconds(0.2f);  // about a third of the way home
  EXPECT_EQ(cell->ChildCount(), 2) << "the empty-slot marker stays until the piece is back";
  RunSeconds(1);
  EXPECT_EQ(cell->ChildCount(), 1);
  EXPECT_EQ(Vec2(cell->Child(0)->LocalPosition()), Vec2(0));
}

TEST_F(BoardTest, BoardsThatCouldNotBePlayedAreRefused) {
  // Three fixed cells of a two by two board determine the fourth, so the board could only start
  // solved, and five are more than it has. In the last board the only field is a start field,
  // which leaves none to play.
  for (const auto& [members, reason] : std::vector<std::pair<std::string, std::string>>{
           {Sudoku(R"("showAllRandomized": true, "numOfFixed": 3)"), "start unsolved"},
           {Sudoku(R"("showAllRandomized": true, "numOfFixed": 5)"), "start unsolved"},
           {R"("KxColorNumbers": {"colorPicker": ["#ff0000"], "fields": [{"field": "A", "startField": true}]},
               "children": [{"name": "A"}])",
            "past the last start field"},
       }) {
    // The members get their outer braces here, since Refusal takes a whole object.
    EXPECT_THAT(Refusal("{" + members + "}"), testing::HasSubstr(reason));
  }
}

TEST_F(BoardTest, JigsawPiecesThatLieTogetherJoinOnlyThroughThePressedGroup) {
  for (const std::string onRelease : {"true", "false"}) {
    // The count of wins runs on through both rounds, so each round is measured from its own start.
    const int before = wins;
    Open(Jigsaw(R"("connectOnRelese": )" + onRelease));
    // A's connector then lies at -1, two units short of B. B and C already fit each other, but
    // neither belongs to the pressed group, so they must not join.
    Drag({At("A"), {-2, 0}});
    RunSeconds(0.5f);
    EXPECT_EQ(wins, before) << onRelease;
    // The connector now lies at 0.8, only 0.2 from B, which is near enough to join.
    Drag({At("A"), {-0.2f, 0}});
    RunSeconds(0.5f);
    if (onRelease == "true") {
      EXPECT_EQ(wins, before) << "one release makes one connection";
      // B has come to A's connector, -0.2 + 1 = 0.8, so the pressed piece keeps its place and the
      // other one moves.
      EXPECT_LT(Distance(At("B"), {0.8f, 0}), 0.001f);
      // C still lies at 2 and B's connector at 1.8. A tap is one more release, which makes the
      // second connection.
      Tap(At("A"));
      RunSeconds(0.5f);
    }
    // While a piece moves, every frame checks once, so the rest joins on the frames that follow.
    EXPECT_EQ(wins, before + 1) << onRelease;
    // The won picture moves to its final place as a whole: 0.7 for A plus one unit for each of two
    // connectors gives 2.7 for C.
    EXPECT_LT(Distance(At("C"), Vec2(2.7f, 1.3f)), 0.001f) << onRelease;
    DestroyNow(board);
  }
}

TEST_F(BoardTest, AJigsawPieceStartsOnTheStepOfItsAngle) {
  for (const int stepAngle : {30, 45, 60, 90}) {
    Open(Jigsaw(fmt::format(R"("rotateOnClickAngle": {})", stepAngle)));
    const auto piece = board->Find("A")->Get<PuzzleClassicPart>();
    // The loop stops short of a full turn, which would be step 0 again. With 45 degrees it runs
    // from step 0 to step 7.
    for (int step = 0; step * stepAngle < 360; ++step) {
      piece->node().SetLocalAngle(static_cast<float>(step * stepAngle));
      // The starting step is worked out in SetupPiece, so it is called again for every angle. At
      // 45 degrees a step, a piece at 135 must give 3; cutting off 134.999 / 45 would give 2.
      piece->SetupPiece(board->Get<PuzzleClassicController>());
      EXPECT_EQ(piece->currentRotationStep, step) << stepAngle;
    }
    DestroyNow(board);
  }
}

TEST_F(BoardTest, WheelsConnectEvenWhenTheirEventBlocksInput) {
  // The delimiter "json" is needed, since the text holds DisableInputs()" and a plain raw string
  // would end at its bracket and quote.
  Open(R"json("KxWheelsAndRopes": {
      "gridParent": "Grid", "gridSize": [1, 3], "ropeContainer": "Ropes", "rope": "Wheel", "defaultTokenToSpawn": "Wheel",
      "resetButton": "Ropes", "specialsToSpawn": [
        {"tokenToSpawn": "Motor", "spawnCells": [[0, 0], [0, 2]], "onConnect": "@InputManager.DisableInputs()",
         "spinDegree": 3}]},
    "children": [{"name": "Grid"}, {"name": "Ropes"}, {"name": "Wheel", "active": false, "SpriteRenderer": {"size": [1, 1]}},
                 {"name": "Motor", "active": false, "SpriteRenderer": {"size": [1, 1]}}])json");
  // The pair connects while the finger is still down, and its event shuts off input at that
  // moment. The connection must be finished all the same.
  Drag({At("Wheel0_0"), At("Wheel0_1"), At("Wheel0_2")});
  EXPECT_EQ(wins, 1);
  // Three wheels in a line make one straight stretch, so two gaps share a single rope.
  EXPECT_EQ(board->Find("Ropes")->ChildCount(), 1);
  const auto wheel = board->FindDescendant("Wheel0_2");
  const float angle = wheel->LocalAngle();
  EXPECT_GT(angle, 0);
  RunTicks(10);
  // The pair sets a spinDegree of 3, so ten ticks must add 30 degrees.
  EXPECT_NEAR(wheel->LocalAngle() - angle, 30, 0.01f) << "the pair's own degrees, each frame";
}

// Wheels a unit wide, and a rope template a unit wide: a rope over k gaps is (k + 1) / 2 wide.
TEST_F(BoardTest, RopesFollowTheFingerOneGapAtMostAndAreLaidOverTheirStretch) {
  Open(R"json("KxWheelsAndRopes": {
      "gridParent": "Grid", "gridSize": [1, 4], "ropeContainer": "Ropes", "rope": "Wheel", "defaultTokenToSpawn": "Wheel",
      "resetButton": "Reset", "specialsToSpawn": [{"tokenToSpawn": "Motor", "spawnCells": [[0, 0], [0, 3]]}]},
    "children": [{"name": "Grid"}, {"name": "Ropes"}, {"name": "Reset", "at": [0, 3], "BoxCollider": {}},
                 {"name": "Wheel", "active": false, "SpriteRenderer": {"size": [1, 1]}},
                 {"name": "Motor", "active": false, "SpriteRenderer": {"size": [1, 1]}}])json");
  // Each holder is written as its name and the width of its rope, so that one comparison covers
  // number, order and length.
  const auto ropes = [&] {
    List<std::string> drawn;
    for (const auto& holder : board->Find("Ropes")->Children()) {
      drawn.push_back(fmt::format("{} {:.2f}", holder->name, holder->GetInChildren<SpriteRenderer>()->Size().x));
    }
    return drawn;
  };
  Press(At("Wheel0_0"));
  // The finger is two units off, but the rope stops at one gap: (1 + 1) / 2 = 1.
  Move(At("Wheel0_0") + Vec2(0, 2));
  EXPECT_EQ(ropes(), List<std::string>{"Rope 0 1.00"});
  Move(At("Wheel0_1"));
  Move(At("Wheel0_2"));
  Move(At("Wheel0_2") + Vec2(0, 0.3f));
  // The free rope of the first wheel became the stretch's, which the straight step on lengthened.
  EXPECT_EQ(ropes(), (List<std::string>{"Rope 0 1.50", "Rope 2 0.65"}));
  Release();
  // Letting go drops only the rope that followed the finger; the laid stretch stays although the
  // pair is not yet connected.
  EXPECT_EQ(ropes(), List<std::string>{"Rope 0 1.50"});

  Tap({0, 3});  // the reset
  EXPECT_EQ(ropes(), List<std::string>{});
  Press(At("Wheel0_0"));
  // The finger is still on the wheel, so the rope spans no gap: (0 + 1) / 2 = 0.5.
  EXPECT_EQ(ropes(), List<std::string>{"Rope 3 0.50"}) << "holders are numbered for the board's lifetime";
}

// A path's ropes are one per straight stretch, held at the stretch's first wheel and laid to its last, whatever the
// drags did on the way. The grid is four rows of three unit wheels; the motors are two corners of the top three rows,
// the pumps the bottom row's ends.
TEST_F(BoardTest, EachStraightStretchOfAPathHasOneRopeLaidOverIt) {
  // The drags are played in order on one fresh board, and the paths tell what must lie there after
  // the last of them.
  struct Case {
    const char* what;
    List<List<Vec2>> drags;  // cells: row, column
    List<List<Vec2>> paths;  // each from the wheel where its ropes start
  };
  // A path that is cut keeps what still hangs on its own motors: cut at the corner 2,0, the L
  // leaves one piece from 0,0 and one from 2,2. Where two halves meet, as in the last case, the
  // whole path runs from the motor pressed last, so the older half is reversed.
  const List<Case> cases = {
      {"an L", {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}, {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
      {"U turns",
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
      {"an L after a U backtracked",
       {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
       {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
      {"an L after a straight step backtracked",
       {{{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}},
       {{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}}},
      {"an L pressed in its bottom and led up the middle",
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{2, 1}, {1, 1}, {1, 2}, {2, 2}}},
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}}}},
      {"an L cut by the pumps' rope",
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{3, 0}, {3, 1}, {2, 1}}},
       {{{0, 0}, {1, 0}, {2, 0}}, {{3, 0}, {3, 1}, {2, 1}}}},
      {"an L cut at its corner by the pumps' rope",
       {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{3, 0}, {2, 0}}},
       {{{0, 0}, {1, 0}}, {{2, 2}, {2, 1}}, {{3, 0}, {2, 0}}}},
      {"an L merged into from its other end",
       {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{2, 2}, {2, 1}, {1, 1}, {1, 2}}},
       {{{2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}}},
  };
  // Ropes become text so that they can be sorted and compared with rounding. Adding 720 before the
  // remainder makes -90 and 270 the same angle, 270.
  const auto rope = [](Vec2 at, float angle, float width) {
    return fmt::format("at {:.2f},{:.2f} turned {:.0f}, {:.2f} wide", at.x, at.y, std::fmod(angle + 720, 360), width);
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    if (board) DestroyNow(board);
    Open(R"json("KxWheelsAndRopes": {
        "gridParent": "Grid", "gridSize": [4, 3], "ropeContainer": "Ropes", "rope": "Wheel", "defaultTokenToSpawn": "Wheel",
        "resetButton": "Reset", "specialsToSpawn": [{"tokenToSpawn": "Motor", "spawnCells": [[0, 0], [2, 2]]},
                                                     {"tokenToSpawn": "Pump", "spawnCells": [[3, 0], [3, 2]]}]},
      "children": [{"name": "Grid"}, {"name": "Ropes"}, {"name": "Reset", "at": [9, 9], "BoxCollider": {}},
                   {"name": "Wheel", "active": false, "SpriteRenderer": {"size": [1, 1]}},
                   {"name": "Motor", "active": false, "SpriteRenderer": {"size": [1, 1]}},
                   {"name": "Pump", "active": false, "SpriteRenderer": {"size": [1, 1]}}])json");
    // The cells hold floats, which print without a point when whole, so row 0 and column 2 give
    // "Wheel0_2".
    const auto centre = [&](Vec2 cell) { return At(fmt::format("Wheel{}_{}", cell.x, cell.y)); };
    for (const auto& drag : each.drags) {
      List<Vec2> points;
      for (const Vec2& cell : drag) points.push_back(centre(cell));
      Drag(points);
    }
    List<std::string> wanted, drawn;
    for (const auto& path : each.paths) {
      // The stretch's last wheel is also the first of the next one. For the L, start 0 runs to end
      // 2, then start 2 runs to end 4, which makes two ropes.
      for (size_t start = 0, end = 1; end < path.size(); start = end++) {
        const Vec2 step = path[end] - path[start];
        while (end + 1 < path.size() && path[end + 1] - path[end] == step) ++end;
        // The centres are read from the board, so angle and length follow the real layout of the
        // grid.
        const Vec2 from = centre(path[start]), way = centre(path[end]) - from;
        wanted.push_back(rope(from, glm::degrees(std::atan2(way.y, way.x)), 0.5f * (1 + glm::length(way))));
      }
    }
    for (const auto& holder : board->Find("Ropes")->Children()) {
      drawn.push_back(rope(holder->Position(), holder->Angle(), holder->GetInChildren<SpriteRenderer>()->Size().x));
    }
    // The holders lie in the order in which the drags made them, which says nothing about the
    // path, so both lists are sorted.
    std::sort(wanted.begin(), wanted.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, wanted);
  }
}

TEST_F(BoardTest, AWalkWithoutATokenStartsOverWhenStuckAndWinsOnTheLastDot) {
  // A row of three dots that starts in the middle can only get stuck; from its end it is won.
  for (const int start : {1, 0}) {
    // Only the first piece goes through fmt and doubles its braces. The rest is joined on
    // afterwards, as its single braces would be read as format fields.
    Open(
        fmt::format(R"("KxVisitOnce": {{"tokenIndex": {}, )", start) +
        R"json("canPlay": true, "visitType": "Visit_Dot_Once", "dontUseToken": true, "onReset": "Reset:SetActive(true)",
      "neighbor": [
        {"dot": "A", "dotGlow": "Glow", "neighbor": [{"neighbor": "B", "connectingLine": "Line"}]},
        {"dot": "B", "dotGlow": "Glow", "neighbor": [{"neighbor": "A", "connectingLine": "Line"}, {"neighbor": "C", "connectingLine": "Line"}]},
        {"dot": "C", "dotGlow": "Glow", "neighbor": [{"neighbor": "B", "connectingLine": "Line"}]}]},
      "children": [{"name": "A", "BoxCollider": {}}, {"name": "B", "at": [2, 0], "BoxCollider": {}},
        {"name": "C", "at": [4, 0], "BoxCollider": {}}, {"name": "Glow", "SpriteRenderer": {}, "KxSpriteFader": {}},
        {"name": "Line", "active": false, "SpriteRenderer": {}, "KxSpriteFader": {}}, {"name": "Reset", "active": false}])json");
    // From B, the step to C leaves A unvisited with no free neighbour, which brings the reset.
    // From A, the same two taps visit B and then C, the last dot.
    for (const char* dot : {"B", "C"}) {
      Tap(At(dot));
      RunSeconds(3);
    }
    EXPECT_EQ(Shows("Reset"), start == 1);
    EXPECT_EQ(wins, start == 1 ? 0 : 1);
    DestroyNow(board);
  }
}

TEST_F(BoardTest, APianoIsWonOnceByTwoQuickKeysAndThenStaysSilent) {
  Open(R"("KX_Piano": {"playPiano": "Tune", "playPianoAnimationClip": {"length": 0.1}, "finishAnim": {"length": 0.1},
      "sequence": [{"sequenceObj": "A", "sequencePress": "Down"}, {"sequenceObj": "B", "sequencePress": "Down"}],
      "correctSequence": ["A", "B"]},
    "children": [{"name": "A", "BoxCollider": {}}, {"name": "B", "at": [2, 0], "BoxCollider": {}}, {"name": "Down"},
                 {"name": "Tune", "Animator": {"states": {"play": {"length": 0.1}}}}])");
  // The piano plays its tune first, so the keys are tapped only after that has had time to end.
  RunSeconds(1);
  // No time is run between the two taps, so the second key comes right behind the first.
  Tap(At("A"));
  Tap(At("B"));
  RunSeconds(1);
  EXPECT_EQ(wins, 1);
  board->Find("Down")->SetActive(true);  // playing the tune again would lift the keys
  RunSeconds(40);
  EXPECT_TRUE(Shows("Down"));
}

TEST_F(BoardTest, ADialSnapsTheShortWayAlsoAfterASnapToItsFirstStop) {
  // With no mini-game current, so that the dial has no hint to report to.
  board = Put("board", {0, 0}, R"("BoxMiniGameController2_5": {"blocks": ["Dial"]}, "children": [
    {"name": "Dial", "BoxCollider": {"size": [4, 4]}, "RoundButton2_5": {"index": 5, "pinToRotate": "Pin"},
     "children": [{"name": "Pin"}, {}]}])");
  board->Get<Collider>()->SetEnabled(false);
  const auto pin = board->FindDescendant("Pin");
  // The first turn of 12 degrees must fall back to stop 0. The second, to -65, is 7.4 from the
  // stop at -72.4.
  for (const auto& [turn, stop] : {std::pair{12.f, 0.f}, {-65.f, -72.4f}}) {
    Drag({{1, 0}, Vec2(Rotation::Z(turn) * Vec3(4, 0, 0))});
    // Every tick of the snap is checked, not just its end: a dial that took the long way round
    // would leave the band of 13 degrees on its way.
    for (int tick = 0; tick < kTicksPerSecond; ++tick, RunTicks())
      ASSERT_LT(AngleBetween(pin->LocalRotation(), Rotation::Z(stop)), 13) << turn;
  }
}

}  // namespace
}  // namespace minigames
