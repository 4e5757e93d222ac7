#pragma once

#include "locations/late/gated_puzzle.h"

namespace locations {

/// Each dot has a round of stations. A tap on its slot sends it to the next one, by way of the slot.
class Location_45_01_DotPlacement final : public GatedPuzzle {
 public:
  struct Dot {
    static void Describe(Type<Dot>& type);
    Ref<Node> slot, dotObj;
    List<Ref<Node>> positions;
    int startingPosition = 0, correctPosition = 0;
    int currentPosition = -1;
  };

  static void Describe(Type<Location_45_01_DotPlacement>& type);
  Location_45_01_DotPlacement() { canPlay = true; }

 private:
  void Start() override;
  void Take(Vec3 position, const Hit& hit) override;
  void ShowSolution() override;
  Routine Move(int index);

  List<Dot> dots;
  float movementTime = 0;  // of each of a move's two legs
  KxEventSystem onMovementStart;
};

}  // namespace locations
