#pragma once

#include "minigames/slide/slot_tokens.h"

namespace minigames {

/// A wheel of four arms, of which one is joined to a fixed column. A tapped tile slides down as far as it can, else up.
class Kx_Rotate_And_Move final : public SlotTokens {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> slot, neighborUp, neighborDown;
  };
  struct Tiles {
    static void Describe(Type<Tiles>& type);
    Ref<Node> tile, currentParent;
    List<Ref<Node>> finialPosition;
  };

  static void Describe(Type<Kx_Rotate_And_Move>& type);
  void Pressed(Vec3 position, const Hit& hit) override;

  /// These two turn the picture only: the same arm stays joined.
  void RotateLeft();
  void RotateRight();

 private:
  void Awake() override;
  int GetSlotID(Ref<Node> slotObj) const;
  Ref<Node> FarthestFree(Ref<Node> from, Ref<Node> Slots::* way) const;
  void MoveToNeighbor(Tiles& entry);
  void PressTurnButton(Ref<Node> glow, int quarters);
  Routine RotateCorutine(float angle);
  void CheckAngle();
  void TillesCollider(int armBottom);

  List<Tiles> tiles;
  List<Slots> slotGroup;  // four arms of three, bottom to top; then the column, its bottom last
  Ref<Node> rotatingCircle, leftButton, rightButton, leftButtonPressedGlow, rightButtonPressedGlow;
  KxEventSystem onClick;
  int circleState = 1;  // 1 to 4
};

}  // namespace minigames
