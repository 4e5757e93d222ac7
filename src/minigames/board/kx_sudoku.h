#pragma once

#include "minigames/board/latin_square.h"
#include "minigames/core/puzzle.h"
#include "platform/graphics/sprite_renderer.h"

namespace minigames {

/// Pieces swapped by dragging until no row or column holds one twice. A lamp shows each line that is right, and an
/// optional minipanel mirrors the board. The set-up is in kx_sudoku.cpp, the play in kx_sudoku_moves.cpp.
class KxSudoku final : public Puzzle {
 public:
  struct Index {
    static void Describe(Type<Index>& type);
    bool canMove = false;
    int number = 0, row = 0, col = 0;
  };
  struct FixedSlots {
    static void Describe(Type<FixedSlots>& type);
    List<Index> index;
  };
  struct Lamp {
    static void Describe(Type<Lamp>& type);
    void SetState(bool active) const;
    Ref<Node> lamp1, lamp2;
  };

  KxSudoku() { canPlay = true; }
  static void Describe(Type<KxSudoku>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishMinigame(true); }
  void FinishMinigame(bool includeEvents);

 private:
  /// A piece and its twin on the minipanel, if there is one.
  struct Pieces {
    void AddOrder(int order) const;
    Ref<Node> piece, twin;
  };

  int Size() const;
  LatinSquare Listed() const;
  bool HasSoundLists() const;
  bool CanStartUnsolved() const;

  void Awake() override;
  void SetMatrix();
  List<int> ChooseGivenCells();
  void FillFreeCells();
  void Place(int cell, Ref<Node> original, Ref<Node> mpOriginal);
  float FullWidth(const SpriteRenderer& picture) const;

  Pieces PiecesAt(int cell) const;
  void Swap(int target);
  Routine TravelToParent(Pieces moved, bool endsMove);
  Routine Land(Pieces moved, bool endsMove);
  void SetLamps(int cell);
  bool IsSolved() const;
  void WinCheck();

  bool multipleSolutions = false;  // any right square wins, not only the one that was drawn
  Ref<Node> numbersContainer, slotsContainer;
  int addLayerOrder = 50;
  bool useRandomFixedSlots = true;
  int numOfFixed = 5;
  bool showAllRandomized = false;
  FixedSlots fixedSlots, defaultSlots;
  float travelBackSpeed = 5;
  Ref<Node> inactive, add, covered;  // templates: a given cell, the slot left empty, the lifted piece's overlay
  List<Lamp> lampsHorizontal, lampsVertical;  // of the columns; of the rows
  bool haveMinipanel = false;
  Ref<SpriteRenderer> bigBoard, minipanelBoard;
  Ref<Node> mpNumbersContainer, mpSlotsContainer, mpInactive;
  List<Lamp> mpLampsHorizontal, mpLampsVertical;
  KxEventSystem onClick, onBeginDrag, onEndDrag, onFinish;

  LatinSquare correctNumbersOrder, currentNumbersOrder;
  List<Ref<Node>> slots;
  bool canSwap = true, selected = false;
  int selectedIndex = -1, newIndex = -1;
  Pieces lifted;
  Ref<Node> emptySlot, coveredChild;
  float aspect = 1;
};

}  // namespace minigames
