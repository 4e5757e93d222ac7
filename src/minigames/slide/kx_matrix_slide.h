#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animation_clip.h"

namespace minigames {

/// Bars on a square board. A drag moves one by a field and a tap may turn it, until the marked fields are clear.
class KxMatrixSlide final : public Puzzle {
 public:
  enum class Dirrection { Up, Down, Left, Right };
  /// Row 0 is the top one.
  struct Index {
    int row, col;
    /// Moves this cell by `id`, or back by it, and gives the result.
    Index Add(Index id, bool negative) {
      const int sign = negative ? -1 : 1;
      row += sign * id.row;
      col += sign * id.col;
      return *this;
    }
  };
  struct Piece {
    static void Describe(Type<Piece>& type);
    Ref<Node> piece;  // the first child of its anchor field
    bool canRotate = false;
    int fieldsOccupied = 1;
    Dirrection dirrection = Dirrection::Up;  // from its anchor field
  };
  struct Field {
    static void Describe(Type<Field>& type);
    Ref<Node> field;
    bool dontOccupie = false;
  };

  static void Describe(Type<KxMatrixSlide>& type);
  KxMatrixSlide() { canPlay = true; }
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void FinishMinigame(bool includeEvents);

 private:
  Index ToIndex(int fieldId) const { return {fieldId / matrixWidth, fieldId % matrixWidth}; }
  int ToListId(Index cell) const { return cell.row * matrixWidth + cell.col; }
  int GetFieldId(Ref<Node> field) const;
  Index AnchorOf(const Piece& piece) const { return ToIndex(GetFieldId(piece.piece->Parent())); }
  bool Covers(const Piece& piece, Index cell) const;
  Piece* PressedPiece();
  bool CanPlace(const Piece& piece, Index start, Dirrection dirrection) const;
  bool CanRotate(const Piece& piece) const;
  void BeginMove();
  Routine MoveAndCheck(Routine motion);
  void ClearSelected();
  void WinCheck();

  int matrixWidth = 0;
  float rotationTime = 0.5f, movementTime = 0.5f;
  Ref<Node> skipMgAnim;
  Shared<AnimationClip> animationClip;  // input is blocked for its length after a skip
  List<Piece> pieces;
  List<Field> fields;  // row by row
  KxEventSystem onFinish, onClick, onMove;

  bool canClick = true;
  int pressedFieldId = -1;
  Ref<Node> selectedObj, lastSelectedObj;
};

}  // namespace minigames
