#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Chains of balls in a grid of slots. A chain is dragged by either end into a free slot beside it, and follows like a
/// snake, until all seventeen balls lie where they belong.
class Kx_Location_43_03_Drag_Tokens final : public Puzzle {
 public:
  struct DependentTokens {
    static void Describe(Type<DependentTokens>& type);
    Ref<Node> token;                 // a child of the slot it lies in
    List<Ref<Node>> finialPosition;  // the slots on which it counts as placed
  };
  struct DragElements {
    static void Describe(Type<DragElements>& type);
    List<DependentTokens> tokens;
  };

  static void Describe(Type<Kx_Location_43_03_Drag_Tokens>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  List<DependentTokens> AllBalls() const;
  void Advance(Ref<Node> slot);
  void SetZeroPosition();

  List<Ref<Node>> slots;
  List<DragElements> elements;
  KxEventSystem onDrag, onFinish, onSkip;
  List<Ref<Node>> held;  // the dragged chain, from the end that the finger has
};

}  // namespace locations
