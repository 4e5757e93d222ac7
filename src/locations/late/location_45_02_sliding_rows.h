#pragma once

#include "locations/late/gated_puzzle.h"

namespace locations {

/// Two rows of slots that slide sideways between three stops. A token crosses to an empty slot straight opposite, until
/// each marked column holds only its own kind.
class Location_45_02_SlideTokens final : public GatedPuzzle {
 public:
  enum class SlotsHolderSide { Up, Down };
  struct SlotsHolder {
    static void Describe(Type<SlotsHolder>& type);
    Ref<Node> holder;  // carries its slots and their tokens
    SlotsHolderSide side = SlotsHolderSide::Up;
    Ref<Node> left, center, right;
    bool canGoLeft = false, canGoRight = false;
    int stop = 0;  // where it rests: -1, 0 or 1
  };
  struct Slots {
    static void Describe(Type<Slots>& type);
    Ref<Node> slot;
    int slotId = 0;  // the column it stands in now
    SlotsHolderSide slotHolder = SlotsHolderSide::Up;
    Ref<Node> token;
  };
  struct WinPair {
    static void Describe(Type<WinPair>& type);
    int id = 0;           // a column
    Ref<Node> tokenName;  // any node with the name that its tokens must have
    Ref<Node> highlight;
  };

  static void Describe(Type<Location_45_02_SlideTokens>& type);
  Location_45_02_SlideTokens() { canPlay = true; }
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void Take(Vec3 position, const Hit& hit) override;
  Routine SettleRow(SlotsHolder* row);
  Routine SettleToken(Slots* from, Slots* across);
  void WinCheck();

  List<SlotsHolder> slotsHolder;
  List<Slots> slots;
  float tokensHolderMovementSpeed = 0, tokensMovementSpeed = 0;
  List<WinPair> winPairs;

  SlotsHolder* selectedSlotHolder = nullptr;
  Slots *selectedSlot = nullptr, *endingSlot = nullptr;
  Vec2 grabOffset;
};

}  // namespace locations
