/*
 * Turns a swipe into a push of one track piece and, once the track joins up, rolls the ball.
 * Pressed notes the piece and the starting point, Holding starts SquareSwap when the drag is long
 * enough, and SquareSwap exchanges the list entries before FollowTrack searches them. Cells are
 * numbered row by row, so squares, vaPositions and the anchor's squarePositions share one index.
 * canClick holds off a second push while one is moving, and canPlay ends play when the ball sets
 * off.
 */
#include "locations/late/location_49_03_push_puzzle.h"

#include "platform/animation/tween.h"

namespace locations {
namespace {

using PushPuzzle = Location_49_03_PushPuzzle_Minigame;
using PushAnchor = Location_49_03_PushPuzzle_Minigame_VA;
using Direction = PushPuzzle::Direction;

constexpr int kSide = 5;
constexpr int kAnchorBallCell = 20;
constexpr float kRollSecondsPerSquare = 0.3f;

// Relies on the enum's order: left is 1, and (1 + 2) % 4 = 3 is right. Pass one of the four sides,
// since none would come out as down.
Direction Opposite(Direction side) { return static_cast<Direction>((static_cast<int>(side) + 2) % 4); }

/// The cell beside `cell`, or -1 off the board.
int Beside(int cell, Direction side) {
  // Rows count downwards. From cell 9 (row 1, column 4) down gives 14, but right gives column 5
  // and so -1, not cell 10 of the next row.
  const int row = cell / kSide + (side == Direction::down) - (side == Direction::up);
  const int column = cell % kSide + (side == Direction::right) - (side == Direction::left);
  return row < 0 || row >= kSide || column < 0 || column >= kSide ? -1 : row * kSide + column;
}

Direction SwipeDirection(Vec2 swipe) {
  if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x < 0 ? Direction::left : Direction::right;
  return swipe.y < 0 ? Direction::down : Direction::up;
}

}  // namespace

REGISTER(PushPuzzle::Square) { FIELDS(square, movable, isDirectionImportant, entry, exit); }

REGISTER(PushPuzzle) {
  type.Base<Puzzle>();
  FIELDS(squares, ball, glow, threshold, squareSwappingDuration, minigameActive, minigameSkipped);
  // Beside works on list indices alone, so the list must match the board: entry 7 needs a name
  // that ends in 12.
  type.Require("it takes 25 squares, each with a name that ends in its row and column", [](const PushPuzzle& self) {
    int cell = 0;
    return self.squares.Count() == kSide * kSide && self.squares.All([&](const Square& each) {
      const int index = cell++;
      return each.square->name.ends_with(fmt::format("{}{}", index / kSide, index % kSide));
    });
  });
  type.Require("it takes one gap, and one start and one end that cannot move", [](const PushPuzzle& self) {
    return self.squares.CountIf(&Square::IsEmptySquare) == 1 && self.squares.CountIf(&Square::IsStartSquare) == 1 &&
           self.squares.CountIf(&Square::IsEndSquare) == 1 && !self.squares.Find(&Square::IsStartSquare)->movable &&
           !self.squares.Find(&Square::IsEndSquare)->movable;
  });
}

REGISTER(PushAnchor) {
  FIELDS(vaSquares, ball);
  type.Require("it takes 25 squares", [](const PushAnchor& self) { return self.vaSquares.Count() == kSide * kSide; });
}

bool PushPuzzle::Square::CanConnect(const Square& neighbor, Direction neighborSide) const {
  // The track must be open on both sides of the shared edge. With the neighbor on the right, this
  // exit must be right and its entry left; a piece whose direction is not important may use its
  // other end instead.
  const Direction facing = Opposite(neighborSide);
  return (exit == neighborSide || (!isDirectionImportant && entry == neighborSide)) &&
         (neighbor.entry == facing || (!neighbor.isDirectionImportant && neighbor.exit == facing));
}

void PushPuzzle::Start() {
  for (int i = 0; i < squares.Count(); ++i) vaPositions.push_back(i);
  glow->SetActive(false);
}

void PushPuzzle::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !canClick) return;
  selectedSquareID = squares.FindIndex([&](const Square& each) { return each.movable && IsHit(hit, each.square); });
  firstClick = WorldPoint(position);
}

void PushPuzzle::Holding(Vec3 position) {
  const Vec2 swipe = WorldPoint(position) - firstClick;
  if (!canPlay || !canClick || selectedSquareID < 0 || glm::length(swipe) < threshold) return;
  const int target = Beside(selectedSquareID, SwipeDirection(swipe));
  // After a push the selected cell holds the only gap, so no cell beside it is empty and the same
  // press cannot push again.
  if (target >= 0 && squares[target].IsEmptySquare()) StartStep(SquareSwap(selectedSquareID, target));
}

void PushPuzzle::MiniGameSkipped(const std::string& /*miniGameId*/) {
  minigameActive->SetActive(false);
  minigameSkipped->SetActive(true);
  glow->SetActive(true);
  if (IsMiniGameActive()) FinishCurrentMiniGame();
}

Routine PushPuzzle::SquareSwap(int from, int gap) {
  canClick = false;
  const Ref<Node> pushed = squares[from].square, hole = squares[gap].square;
  // Read before either tween starts, because the gap node has to travel to where the piece stood.
  const Vec3 vacated = pushed->Position();
  const Tween push = TweenMove(pushed, hole->Position(), squareSwappingDuration).SetEase(Ease::Linear);
  StartStep(TweenMove(hole, vacated, squareSwappingDuration).SetEase(Ease::Linear));
  co_await push;

  // Both lists are swapped together, and before FollowTrack, which judges the board by list order
  // and not by node positions.
  std::swap(squares[from], squares[gap]);
  std::swap(vaPositions[from], vaPositions[gap]);
  if (const List<int> track = FollowTrack(); squares[track.back()].IsEndSquare()) {
    canPlay = false;
    StartStep(RollBall(track));
  } else {
    canClick = true;
  }
  if (PushAnchor::instance) PushAnchor::instance->UpdateVisualAnchor(vaPositions);
}

List<int> PushPuzzle::FollowTrack() const {
  List<int> track{squares.FindIndex(&Square::IsStartSquare)};
  // The list grows while it is walked. Each cell adds at most one successor, the first that fits
  // in the order left, right, up, down, and no cell enters twice, so a closed loop of track ends
  // the search too.
  for (int i = 0; i < track.Count(); ++i) {
    for (const Direction side : {Direction::left, Direction::right, Direction::up, Direction::down}) {
      const int next = Beside(track[i], side);
      if (next < 0 || track.Contains(next) || !squares[track[i]].CanConnect(squares[next], side)) continue;
      track.push_back(next);
      break;
    }
  }
  return track;
}

Routine PushPuzzle::RollBall(List<int> track) {
  const auto centre = [&](int step) { return squares[track[Clamp(step, 0, track.Count() - 1)]].square->Position(); };
  for (int step = 0; step < track.Count(); ++step) {
    // The ball enters and leaves at the midpoints between centres, with the square's own centre as
    // the control point, so it rounds corners. Clamping makes `in` the centre itself on the first
    // square and `out` the centre on the last.
    const Vec3 middle = centre(step), in = (middle + centre(step - 1)) * 0.5f, out = (middle + centre(step + 1)) * 0.5f;
    glow->SetActive(!glow->IsActiveSelf());
    BlockInput();
    co_await Over(kRollSecondsPerSquare, [&](float t) { ball->SetPosition(QuadraticBezier(in, middle, out, t)); });
    UnblockInput();
  }
  // The glow flips once for each square, so an even number of squares would leave it off without
  // this.
  glow->SetActive(true);
  ReportWin();
  if (PushAnchor::instance) PushAnchor::instance->UpdateBallPos();
}

void PushAnchor::Awake() {
  Anchor::Awake();
  for (const Ref<Node>& square : vaSquares) squarePositions.push_back(square->Position());
}

void PushAnchor::UpdateVisualAnchor(const List<int>& indexes) {
  // After a push from cell 7 into a gap at 8, indexes[8] is 7, so the node that began at 7 moves
  // to position 8. The positions are those recorded in Awake, not the nodes' current ones.
  for (int cell = 0; cell < indexes.Count(); ++cell) vaSquares[indexes[cell]]->SetPosition(squarePositions[cell]);
}

// Cell 20 is row 4, column 0. The ball is put there whatever path it rolled along.
void PushAnchor::UpdateBallPos() { ball->SetPosition(squarePositions[kAnchorBallCell]); }

}  // namespace locations
