#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A grid of tokens with two attributes each. Neighbours that share one can be exchanged, until every cell is right.
class KxGridNeighbourSwap final : public Puzzle {
 public:
  /// A cell. Its token is its first child; the glow and the current attributes travel with that.
  struct SelectableObject {
    static void Describe(Type<SelectableObject>& type);
    Ref<Node> selectable, glow;
    std::string current_A, current_B, correct_A, correct_B;
  };
  struct Row {
    static void Describe(Type<Row>& type);
    Ref<Node> rowGlow;
    List<SelectableObject> column;
  };
  struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
  };

  static void Describe(Type<KxGridNeighbourSwap>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void FinishMinigame(bool includeEvents);

 private:
  void OnEnable() override;
  SelectableObject& At(Cell cell) { return row[cell.row].column[cell.column]; }
  void PressCell(Cell cell);
  void Exchange(Cell first, Cell second);
  void CheckForNeighbors(Cell cell);
  void DisableSelections();
  void WinCheck();

  List<Row> row;
  List<Ref<Node>> columnGlows;
  KxEventSystem finish, onClick, onMove;
  std::optional<Cell> selectedObject;
};

class KxGrdiNeighbours_Va final : public Anchor<KxGrdiNeighbours_Va> {
 public:
  static void Describe(Type<KxGrdiNeighbours_Va>& type);
  void MoveVaTokens(int firstRow, int firstColumn, int secondRow, int secondColumn);

 private:
  List<List<Ref<Node>>> row;  // the cells, each with its token as first child
};

}  // namespace minigames
