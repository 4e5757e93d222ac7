#pragma once

#include "game.h"

namespace minigames {

/// A square of numbers, row by row, that is right when no row or column holds one twice.
struct LatinSquare {
  static constexpr int kEmpty = -1;
  using Line = List<int>;

  explicit LatinSquare(int size = 0) : size(size), cells(size * size, kEmpty) {}
  bool operator==(const LatinSquare&) const = default;

  Line Row(int row) const;
  Line Column(int column) const;
  /// Two empty cells are a repeat too.
  static bool HasRepeat(const Line& line);
  bool IsRight() const;
  /// Whether the number is missing from both lines of the cell.
  bool Allows(int cell, int number) const;
  /// Fills the empty cells at random so that it is right. False, with nothing changed, when that cannot be done.
  bool Complete();

  int size;
  List<int> cells;
};

}  // namespace minigames
