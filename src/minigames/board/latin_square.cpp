/*
 * Checks a square for repeated numbers and fills its empty cells by random backtracking. Cells are
 * stored row by row, so with size 4 cell 6 lies in row 1, column 2.
 */
#include "minigames/board/latin_square.h"

#include "platform/core/random.h"

namespace minigames {

LatinSquare::Line LatinSquare::Row(int row) const {
  return Line(cells.begin() + row * size, cells.begin() + (row + 1) * size);
}

LatinSquare::Line LatinSquare::Column(int column) const {
  Line line;
  for (int row = 0; row < size; ++row) line.push_back(cells[row * size + column]);
  return line;
}

// A set keeps one of each number, so it is smaller than the line when something repeats.
bool LatinSquare::HasRepeat(const Line& line) { return std::set<int>(line.begin(), line.end()).size() < line.size(); }

bool LatinSquare::IsRight() const {
  for (int i = 0; i < size; ++i) {
    if (HasRepeat(Row(i)) || HasRepeat(Column(i))) return false;
  }
  return true;
}

bool LatinSquare::Allows(int cell, int number) const {
  return !Row(cell / size).Contains(number) && !Column(cell % size).Contains(number);
}

bool LatinSquare::Complete() {
  const int cell = cells.IndexOf(kEmpty);
  if (cell < 0) return true;
  List<int> candidates;
  for (int number = 0; number < size; ++number) {
    if (Allows(cell, number)) candidates.push_back(number);
  }
  // The order is random, but each candidate is still tried if the earlier ones fail.
  Random::Shuffle(candidates);
  for (const int number : candidates) {
    cells[cell] = number;
    if (Complete()) return true;
  }
  // Emptied again, so that the caller's next candidate starts from the square it had.
  cells[cell] = kEmpty;
  return false;
}

}  // namespace minigames
