#pragma once

#include "locations/late/gated_puzzle.h"

namespace locations {

/// A tap picks a token and a second one sends it to an empty slot one or two steps away, over others if need be.
class Location_47_02_TokenSwap final : public GatedPuzzle {
 public:
  struct Slot {
    static void Describe(Type<Slot>& type);
    bool IsTokenCorrect() const {
      return token && correctToken ? token->name == correctToken->name : !token && !correctToken;
    }

    Ref<Node> slot;          // its first child is the token that it starts with
    Ref<Node> correctToken;  // any node with the name of what belongs here; none for a slot that must end empty
    Ref<Node> token;
    List<Slot*> neighbor;
  };

  static void Describe(Type<Location_47_02_TokenSwap>& type);
  Location_47_02_TokenSwap() { canPlay = true; }

 private:
  void Start() override;
  void Take(Vec3 position, const Hit& hit) override;
  void ShowSolution() override;
  /// Ends the selection, and gives the slot that had it.
  Slot* Deselect();
  void Select(Slot& slot);
  Routine Travel(Slot* from, Slot* waypoint, Slot* destination);

  Ref<Node> highlightPref;
  float neighborDistance = 0;
  List<Slot> slots;
  float moveTime = 0;
  KxEventSystem onSelect, onDeselect, onMove;

  Ref<Node> highlight;
  Slot* startingSlot = nullptr;
  int defaultSortingOrder = 0;
};

}  // namespace locations
