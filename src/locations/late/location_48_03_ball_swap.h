#pragma once

#include "minigames/slide/sliding_tokens.h"

namespace locations {

/// Sliding balls where only the final slots count, repeated move for move in the room.
class MgLocation_48_03 final : public SlidingTokens {
 public:
  static void Describe(Type<MgLocation_48_03>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  bool IsJudged(const Slot& slot) const override { return slot.finalSlot; }
  void TokenArrived(Ref<Node> token, int slotIndex) override;

  List<Ref<Node>> tokens;
  KxEventSystem onSkip;
};

class MgLocation_48_03_Va final : public Anchor<MgLocation_48_03_Va> {
 public:
  static void Describe(Type<MgLocation_48_03_Va>& type);
  void SetToken(int nextSlotIndex, int tokenIndex);

 private:
  List<Ref<Node>> slots, tokens;  // in the puzzle's order
};

}  // namespace locations
