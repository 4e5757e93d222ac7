#pragma once

#include "minigames/slide/slot_tokens.h"

namespace minigames {

/// Tokens are led from slot to free adjacent slot. Four slots lie on a turntable, which carries its tokens round.
class Kx_Drag_And_Rotate final : public SlotTokens {
 public:
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> slot;
  };
  struct Tokens {
    static void Describe(Type<Tokens>& type);
    Ref<Node> token, currentParent;
    List<Ref<Node>> finialPosition;
  };

  static void Describe(Type<Kx_Drag_And_Rotate>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void RotateElements();
  Routine RotateCorutine();
  void ReParent(int index, Ref<Node> slot);

  List<Slots> slots;  // of one parent; the last four are the ring, clockwise
  List<Tokens> tokens;
  Ref<Node> rotateSection;
  KxEventSystem onStartDrag;
  int holdingTokenIndex = 0;
  bool canHolding = false;
};

}  // namespace minigames
