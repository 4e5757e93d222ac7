/*
 * Lets one drag at a time exchange two pieces. A press lifts a piece, holding moves it, and a
 * release either swaps it with the piece of another slot or sends it home. selected is true from
 * press to release, and canSwap stays false from the release until WinCheck finds the board
 * unsolved, so no new drag starts during the travel. A drop changes the parents and
 * currentNumbersOrder at once; TravelToParent then moves the pictures, and Land tidies up and
 * leads to WinCheck.
 */
#include "minigames/board/kx_sudoku.h"
#include "minigames/board/spawn.h"
#include "minigames/core/finish_if_active.h"

namespace minigames {

void KxSudoku::Lamp::SetState(bool active) const {
  if (lamp1) lamp1->SetActive(active);
  if (lamp2) lamp2->SetActive(active);
}

void KxSudoku::Pieces::AddOrder(int order) const {
  piece->Get<SpriteRenderer>()->sortingOrder += order;
  if (twin) twin->Get<SpriteRenderer>()->sortingOrder += order;
}

KxSudoku::Pieces KxSudoku::PiecesAt(int cell) const {
  return {slots[cell]->Child(0), haveMinipanel ? mpSlotsContainer->Child(cell)->Child(0) : Ref<Node>()};
}

void KxSudoku::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (!canPlay || !canSwap || selected) return;
  selectedIndex = IndexOfHit(slots, hit);
  if (selectedIndex < 0) return;
  onClick.InvokeEvents();
  onBeginDrag.InvokeEvents();
  selected = true;
  newIndex = -1;
  emptySlot = Spawn(add, slots[selectedIndex]);
  lifted = PiecesAt(selectedIndex);
  coveredChild = Spawn(covered, lifted.piece);
  lifted.AddOrder(addLayerOrder);
}

void KxSudoku::Holding(Vec3 position) {
  if (!canPlay || !selected) return;
  // The finger gives x and y; the piece keeps its own z.
  lifted.piece->SetPosition(Vec3(WorldPoint(position), lifted.piece->Position().z));
  // The twin copies the offset from the slot, scaled: with an aspect of 0.5, a piece 2 units off
  // its slot puts the twin 1 unit off.
  if (lifted.twin) lifted.twin->SetLocalPosition(lifted.piece->LocalPosition() * aspect);
}

void KxSudoku::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& hit) {
  if (!canPlay || !selected) return;
  canSwap = selected = false;
  onEndDrag.InvokeEvents();
  if (const int target = IndexOfHit(slots, hit); target >= 0) {
    Swap(target);
  } else {
    // newIndex is still -1 here, so WinCheck refreshes the lamps of one cell.
    StartStep(TravelToParent(lifted, true));
  }
}

void KxSudoku::Swap(int target) {
  const Pieces displaced = PiecesAt(target);
  // On a drop onto its own cell the piece is raised twice, and the two landings lower it twice, so
  // its order comes out even.
  displaced.AddOrder(addLayerOrder);
  if (haveMinipanel) {
    displaced.twin->SetParent(mpSlotsContainer->Child(selectedIndex));
    lifted.twin->SetParent(mpSlotsContainer->Child(target));
  }
  lifted.piece->SetParent(slots[target]);
  displaced.piece->SetParent(slots[selectedIndex]);
  // PiecesAt goes by the parents, the lamps and the win test by these numbers, so both must change
  // in the same move.
  std::swap(currentNumbersOrder.cells[selectedIndex], currentNumbersOrder.cells[target]);
  newIndex = target;
  BlockInput();
  StartStep(TravelToParent(lifted, false));
  // A piece dropped on its own cell displaces itself: both travels take it home, and the test waits for it to arrive.
  StartStep(TravelToParent(displaced, true));
}

Routine KxSudoku::TravelToParent(Pieces moved, bool endsMove) {
  const Vec3 start = moved.piece->LocalPosition();
  const Vec3 twinStart = moved.twin ? moved.twin->LocalPosition() : Vec3(0);
  // Distance over speed: 2 units at speed 5 give a duration of 0.4. The twin shares t and arrives
  // together with its piece.
  co_await Over(glm::length(start) / travelBackSpeed, [&](float t) {
    moved.piece->SetLocalPosition(start * (1 - t));
    if (moved.twin) moved.twin->SetLocalPosition(twinStart * (1 - t));
  });
  co_await Land(moved, endsMove);
}

Routine KxSudoku::Land(Pieces moved, bool endsMove) {
  moved.AddOrder(-addLayerOrder);
  co_await EndOfFrame();
  Destroy(coveredChild);
  if (!endsMove) co_return;
  // The marker shares the slot with a piece and PiecesAt takes the first child, so it must be gone
  // before WinCheck allows another press.
  if (emptySlot) DestroyNow(emptySlot);
  WinCheck();
}

void KxSudoku::SetLamps(int cell) {
  // lineOf is a pointer to Row or Column, so one test serves both directions.
  const auto isRight = [this](auto lineOf, int index) {
    const LatinSquare::Line line = (currentNumbersOrder.*lineOf)(index);
    return multipleSolutions ? !LatinSquare::HasRepeat(line) : line == (correctNumbersOrder.*lineOf)(index);
  };
  // With a size of 5, cell 7 is row 1, column 2.
  const int row = cell / Size(), column = cell % Size();
  const bool rowRight = isRight(&LatinSquare::Row, row), columnRight = isRight(&LatinSquare::Column, column);
  lampsVertical[row].SetState(rowRight);
  lampsHorizontal[column].SetState(columnRight);
  if (!haveMinipanel) return;
  mpLampsVertical[row].SetState(rowRight);
  mpLampsHorizontal[column].SetState(columnRight);
}

bool KxSudoku::IsSolved() const {
  return multipleSolutions ? currentNumbersOrder.IsRight() : currentNumbersOrder == correctNumbersOrder;
}

void KxSudoku::WinCheck() {
  UnblockInput();
  SetLamps(selectedIndex);
  if (newIndex >= 0) SetLamps(newIndex);
  // A solved board keeps canSwap false, which shuts out further presses.
  canSwap = !IsSolved();
  if (canSwap) return;
  ReportWin();
  onFinish.InvokeEvents();
}

void KxSudoku::FinishMinigame(bool includeEvents) { FinishIfActive(onFinish, includeEvents); }

}  // namespace minigames
