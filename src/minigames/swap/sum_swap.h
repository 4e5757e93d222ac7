// Numbered items, one to a slot. Two taps exchange a pair's items, until every pair adds up to its target.
#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// What the two kinds below share. They differ in when highlights go out, and in the order of an exchange.
class SumSwap : public Puzzle {
 public:
  struct SlotNum {
    static void Describe(Type<SlotNum>& type);
    Ref<Node> item;
    int number = 0;
  };

  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> Item() const { return slot->Child(0); }

    Ref<Node> slot;  // its only child is its item, whose first child is the highlight
    List<KxEventSystem> onSelect, onDeselect;
  };

  struct Neighbor {
    static void Describe(Type<Neighbor>& type);
    bool Joins(Ref<Node> a, Ref<Node> b) const { return (slot1 == a && slot2 == b) || (slot1 == b && slot2 == a); }

    Ref<Node> slot1, slot2;
    int correctNumber = 0;
    bool correct = false;  // at the last check
    List<KxEventSystem> onCorrectNumber, onWrongNumber;
  };

  static void Describe(Type<SumSwap>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;
  /// Sets `canPlay`, and checks the sums.
  void AllowPlay();

 protected:
  void PressSlot(const Hit& hit);
  void CheckAllNumbers();
  /// Takes two items to the middles of their slots.
  Routine GlideHome(Ref<Node> first, Ref<Node> second);

  virtual bool IsNeighbor(Ref<Node> selectedSlot, Ref<Node> tappedSlot) = 0;
  /// A second tap exchanged nothing.
  virtual void SelectionDropped(const Slots& tapped) = 0;
  /// Shows an exchange, whose items already belong to their new slots, and checks the sums.
  virtual Routine WaitForSwap(Ref<Node> first, Ref<Node> second) = 0;

  List<Slots> slots;
  List<Neighbor> neighbors;
  List<KxEventSystem> onPathFinish;

 private:
  void Start() override;
  void OnClick(int index);
  int NumberIn(Ref<Node> slot) const;

  float swapTime = 0.5f;
  List<SlotNum> numbers;
  List<KxEventSystem> onPathStart, onFinish;
  KxEventSystem onClick;

  bool canSwap = true, finished = false;
  int selectedItemIndex = -1;
};

class MgSwap final : public SumSwap {
 public:
  static void Describe(Type<MgSwap>& type);
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  bool IsNeighbor(Ref<Node> selectedSlot, Ref<Node> tappedSlot) override;
  void SelectionDropped(const Slots& /*tapped*/) override { HideHighlights(); }
  Routine WaitForSwap(Ref<Node> first, Ref<Node> second) override;
  void HideHighlights();

  KxEventSystem onSwap;
};

/// This one also checks its sums at every press.
class KxMathematicsSlots final : public SumSwap {
 public:
  static void Describe(Type<KxMathematicsSlots>& type);
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  bool IsNeighbor(Ref<Node> selectedSlot, Ref<Node> tappedSlot) override;
  void SelectionDropped(const Slots& tapped) override;
  Routine WaitForSwap(Ref<Node> first, Ref<Node> second) override;
};

}  // namespace minigames
