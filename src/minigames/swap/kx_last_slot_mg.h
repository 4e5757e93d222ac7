#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A swiped token slides until the edge or another token stops it. Each must come to rest on its own slot.
class KxLastSlotMG final : public Puzzle {
 public:
  struct SlotContainer {
    static void Describe(Type<SlotContainer>& type);
    Ref<Node> slot;
    Ref<Node> neighborLeft, neighborRight, neighborUp, neighborDown;
    bool startSlot = false;
    bool occupied = false;  // by a token that rests here or is on its way
  };

  struct CorrectTokenParent {
    static void Describe(Type<CorrectTokenParent>& type);
    Ref<Node> token;
    Ref<Node> startPosition, correctTokenParent, currentParent;  // slots
  };

  static void Describe(Type<KxLastSlotMG>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  using Direction = Ref<Node> SlotContainer::*;
  static Direction DirectionOf(Vec2 swipe);

  int LastFreeSlot(int from, Direction direction) const;
  Routine MoveTokenCo(int tokenIndex, int slotIndex);
  void WinCheck();
  void ResetPositions();
  Routine SkipMove();
  int GetSlotID(Ref<Node> slot) const;
  bool StartsInOrder() const;
  bool EveryWayEnds() const;

  List<CorrectTokenParent> tokens;
  List<SlotContainer> slots;
  Ref<Node> resetButton, resetGlow;
  KxEventSystem onPushToken, onFinish;

  int pressedToken = -1;
  Vec3 mouseStartPos{0};
};

/// Its lists are in the puzzle's order.
class KxLastSlotMG_VA final : public Anchor<KxLastSlotMG_VA> {
 public:
  struct CorrectTokenParent {
    static void Describe(Type<CorrectTokenParent>& type);
    Ref<Node> token, startPosition;
  };
  struct SlotContainer {
    static void Describe(Type<SlotContainer>& type);
    Ref<Node> slot;
  };

  static void Describe(Type<KxLastSlotMG_VA>& type);
  void MoveToken(int tokenIndex, int slotIndex);
  void ResetVA();

 private:
  List<CorrectTokenParent> tokens;
  List<SlotContainer> slots;
};

}  // namespace minigames
