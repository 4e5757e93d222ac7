#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A car park. An arrow moves every car that can go one slot that way, in order, until all stand on their own slots.
class Kx_Cars_Mg final : public Puzzle {
 public:
  struct Cars {
    static void Describe(Type<Cars>& type);
    Ref<Node> car, correctTokenParent, currentParent;
  };
  struct SlotContainer {
    static void Describe(Type<SlotContainer>& type);
    Ref<Node> slot, neighborLeft, neighborRight, neighborUp, neighborDown;
  };
  struct Buttons {
    static void Describe(Type<Buttons>& type);
    Ref<Node> leftButton, rightButton, downButton, upButton;
  };

  static void Describe(Type<Kx_Cars_Mg>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  int GetSlotID(Ref<Node> slotObj) const;
  void Move(Ref<Node> SlotContainer::* neighbor, float degrees);
  void WinCheck();

  List<Cars> cars;
  List<SlotContainer> slots;
  Buttons buttons;
  KxEventSystem onClick, onSkip;
};

class Kx_Cars_Mg_Va final : public Anchor<Kx_Cars_Mg_Va> {
 public:
  static void Describe(Type<Kx_Cars_Mg_Va>& type);
  /// Takes the slot of each car.
  void SetVaPositions(const List<int>& slotIndexes);

 private:
  List<Ref<Node>> slots, cars;  // in the puzzle's order
};

}  // namespace minigames
