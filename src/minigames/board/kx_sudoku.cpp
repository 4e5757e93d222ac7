/*
 * Checks the data of a number-square puzzle and deals its starting board. SetMatrix takes the
 * listed cells, completes a solution if the board is to be random, picks the given cells and fills
 * the others, then spawns the pieces. Two squares of numbers are kept, the solution and the
 * current board, and both are indexed by row times size plus column. The checks at the top
 * guarantee what the dealing relies on, above all that its loops can end.
 */
#include "minigames/board/kx_sudoku.h"

#include "minigames/board/spawn.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "room/input/input_manager.h"

namespace minigames {

constexpr int kEmpty = LatinSquare::kEmpty;

REGISTER(KxSudoku::Index) { FIELDS(canMove, number, row, col); }
REGISTER(KxSudoku::FixedSlots) { FIELDS(index); }
REGISTER(KxSudoku::Lamp) { FIELDS(lamp1, lamp2); }

REGISTER(KxSudoku) {
  type.Base<Puzzle>();
  FIELDS(multipleSolutions, numbersContainer, slotsContainer, addLayerOrder, useRandomFixedSlots, numOfFixed,
         fixedSlots);
  FIELDS(showAllRandomized, defaultSlots, travelBackSpeed, inactive, add, covered, lampsHorizontal, lampsVertical);
  FIELDS(haveMinipanel, bigBoard, minipanelBoard, mpNumbersContainer, mpSlotsContainer, mpInactive);
  FIELDS(mpLampsHorizontal, mpLampsVertical, onClick, onBeginDrag, onEndDrag, onFinish);
  OPERATIONS(FinishMinigame);
  // Slots must start without children, and a count such as 80 is refused because its root rounds
  // to 9 and 81 slots would be needed.
  type.Require("it needs a square of empty slots and a template for each number, as does its minipanel",
               [](const KxSudoku& self) {
                 const int n = self.Size();
                 const auto fits = [n](Ref<Node> cells, Ref<Node> numbers) {
                   return cells && numbers && cells->ChildCount() >= n * n && numbers->ChildCount() >= n &&
                          cells->Children().All([](const Ref<Node>& slot) { return slot->ChildCount() == 0; });
                 };
                 return fits(self.slotsContainer, self.numbersContainer) &&
                        self.slotsContainer->ChildCount() == n * n &&
                        (!self.haveMinipanel || fits(self.mpSlotsContainer, self.mpNumbersContainer));
               });
  type.Require("every line needs a lamp, unless the exact rule does without any", [](const KxSudoku& self) {
    const auto fits = [&](const List<Lamp>& lamps) {
      if (!self.multipleSolutions) return lamps.empty() || lamps.Count() == self.Size();
      return lamps.Count() == self.Size() && lamps.All([](const Lamp& lamp) { return bool(lamp.lamp1); });
    };
    return fits(self.lampsHorizontal) && fits(self.lampsVertical);
  });
  // The random reveal copies cells from the solution, and a solution is completed just when
  // showAllRandomized is set.
  type.Require("the exact rule and the random reveal need showAllRandomized, and the reveal no fixedSlots",
               [](const KxSudoku& self) {
                 return self.useRandomFixedSlots ? self.showAllRandomized && self.fixedSlots.index.empty()
                                                 : self.showAllRandomized || self.multipleSolutions;
               });
  type.Require("listed cells must be on the board, once each and without repeats, and cover a board that is not drawn",
               [](const KxSudoku& self) { return self.HasSoundLists(); });
  type.Require("the board must be able to start unsolved",
               [](const KxSudoku& self) { return self.CanStartUnsolved(); });
}

int KxSudoku::Size() const {
  // Gives 0 without a container, so the checks can call it on incomplete data.
  return slotsContainer ? RoundToInt(std::sqrt(static_cast<float>(slotsContainer->ChildCount()))) : 0;
}

/// Writes the entries into those of their cells that are empty.
static void Enter(const KxSudoku::FixedSlots& entries, LatinSquare& square) {
  for (const KxSudoku::Index& entry : entries.index) {
    int& cell = square.cells[entry.row * square.size + entry.col];
    // The first entry in a cell stays, which lets fixed slots take precedence over default ones
    // entered later.
    if (cell == kEmpty) cell = entry.number;
  }
}

LatinSquare KxSudoku::Listed() const {
  LatinSquare square(Size());
  Enter(fixedSlots, square);
  return square;
}

bool KxSudoku::HasSoundLists() const {
  const int n = Size();
  for (const FixedSlots* entries : {&fixedSlots, &defaultSlots}) {
    // Each list gets a square of its own, so a default entry may share a cell with a fixed one but
    // not with another default.
    LatinSquare square(n);
    for (const Index& entry : entries->index) {
      if (std::min({entry.row, entry.col, entry.number}) < 0 || std::max({entry.row, entry.col, entry.number}) >= n)
        return false;
      const int cell = entry.row * n + entry.col;
      // Fixed entries must also fit the rules of the square, as the solution is built around them.
      // Default entries may clash, since they are a starting position to be sorted out.
      if (square.cells[cell] != kEmpty || (entries == &fixedSlots && !square.Allows(cell, entry.number))) return false;
      square.cells[cell] = entry.number;
    }
  }
  LatinSquare start = Listed();
  Enter(defaultSlots, start);
  // Without a random deal nothing else fills a cell, and an empty one would have no number to
  // spawn.
  return showAllRandomized || !start.cells.Contains(kEmpty);
}

// SetMatrix deals again for as long as the board comes out solved, so a random board with no wrong
// deal would keep it looping forever.
bool KxSudoku::CanStartUnsolved() const {
  LatinSquare start = Listed();
  if (!showAllRandomized) {
    Enter(defaultSlots, start);
    return !start.IsRight();
  }
  // Two free pieces that differ can always be dealt wrongly.
  if (useRandomFixedSlots) return start.size >= 2 && start.cells.Count() - numOfFixed >= 2;
  // A number belongs on the board once per row, so one listed fewer times than the size still has
  // free pieces. On a board of size 3 with every 0 and 1 fixed, just the number 2 is free and any
  // deal is right, hence the need for two.
  int freeNumbers = 0;
  for (int number = 0; number < start.size; ++number)
    freeNumbers += std::ranges::count(start.cells, number) < start.size;
  return freeNumbers >= 2;
}

void KxSudoku::Awake() {
  slots = slotsContainer->Children();
  // Lamp lists may be left empty in the data, and this gives them an entry for every line all the
  // same.
  for (List<Lamp>* lamps : {&lampsHorizontal, &lampsVertical, &mpLampsHorizontal, &mpLampsVertical})
    lamps->resize(Size());
  SetMatrix();
  // The ratio scales from the big board to the minipanel: widths of 4 and 1 give 0.25.
  if (bigBoard && minipanelBoard) aspect = FullWidth(*minipanelBoard) / FullWidth(*bigBoard);
}

// The view is still tiny when the board is created, so what lies in it is measured against it.
float KxSudoku::FullWidth(const SpriteRenderer& picture) const {
  const Ref<Node> view = node().Parent();
  // A picture inside a view scaled to 0.1 that measures 0.4 counts as 4 wide. One outside the view
  // is taken as measured.
  return picture.Bounds().Width() / (view && picture.node().IsWithin(*view) ? view->WorldScale().x : 1);
}

void KxSudoku::SetMatrix() {
  List<int> given;
  do {
    // Every round starts again from the listed cells, so nothing of a rejected deal is carried
    // over.
    correctNumbersOrder = currentNumbersOrder = Listed();
    if (showAllRandomized && !correctNumbersOrder.Complete()) {
      canSwap = false;  // there is no piece to lift
      return LogError("KX: Can't find solution.");
    }
    // The given cells must be settled before the rest is filled, because both steps recognise a
    // free cell by its being empty.
    given = ChooseGivenCells();
    FillFreeCells();
  } while (showAllRandomized && IsSolved());

  for (const int cell : given) Place(cell, inactive, mpInactive);
  for (int cell = 0; cell < slots.Count(); ++cell) {
    const int number = currentNumbersOrder.cells[cell];
    // The minipanel's container may be missing, so it is touched only when there is a minipanel.
    Place(cell, numbersContainer->Child(number), haveMinipanel ? mpNumbersContainer->Child(number) : Ref<Node>());
    SetLamps(cell);
  }
  for (const int cell : given) {
    const Index* entry =
        fixedSlots.index.Find([&](const Index& listed) { return listed.row * Size() + listed.col == cell; });
    // Switching off the collider locks the piece. A randomly revealed cell has no entry and is
    // therefore locked, while a listed one stays movable if canMove is set.
    if (!entry || !entry->canMove) slots[cell]->Get<Collider>()->SetEnabled(false);
  }
  if (InputManager::instance) UnblockInput();  // as after every test of the lines
}

List<int> KxSudoku::ChooseGivenCells() {
  List<int> given;
  for (const Index& entry : fixedSlots.index) given.push_back(entry.row * Size() + entry.col);
  // Goes round the board as often as needed and takes each free cell with a chance of one in two.
  // A taken cell is no longer empty, so it cannot be taken twice. The loop ends because numOfFixed
  // leaves at least two cells free.
  for (int cell = 0; useRandomFixedSlots && given.Count() < numOfFixed; cell = (cell + 1) % slots.Count()) {
    if (currentNumbersOrder.cells[cell] != kEmpty || Random::Range(0, 2) != 1) continue;
    currentNumbersOrder.cells[cell] = correctNumbersOrder.cells[cell];
    given.push_back(cell);
  }
  return given;
}

void KxSudoku::FillFreeCells() {
  if (!showAllRandomized) return Enter(defaultSlots, currentNumbersOrder);
  // The bag holds the solution's numbers for the free cells, and each is dealt once, so the pieces
  // can still be rearranged into the solution. Free cells that want 0, 2 and 2 may receive 2, 0
  // and 2.
  List<int> bag;
  for (int cell = 0; cell < slots.Count(); ++cell) {
    if (currentNumbersOrder.cells[cell] == kEmpty) bag.push_back(correctNumbersOrder.cells[cell]);
  }
  for (int& number : currentNumbersOrder.cells) {
    if (number != kEmpty) continue;
    const int drawn = Random::Range(0, bag.Count());
    number = bag[drawn];
    bag.RemoveAt(drawn);
  }
}

void KxSudoku::Place(int cell, Ref<Node> original, Ref<Node> mpOriginal) {
  Spawn(original, slots[cell]);
  // The same cell index is used on both boards, which keeps the minipanel in step with the big
  // one.
  if (haveMinipanel) Spawn(mpOriginal, mpSlotsContainer->Child(cell));
}

}  // namespace minigames
