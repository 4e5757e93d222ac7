#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// Hangs at step 0, 1 or 2. It starts at the lowest, and bounces between the ends.
struct Chandelier {
  static void Describe(Type<Chandelier>& type);
  /// Counts one move, and gives its direction: 1 up, -1 down.
  float Advance();

  Ref<Node> gameObject;
  int desiredPosition = 0;
  int currentPosition = 0;
  bool rising = true;
};

/// A tap moves a chandelier one step, until each hangs at its own height.
class Location_39_02_Chandeliers_Minigame final : public Puzzle {
 public:
  static void Describe(Type<Location_39_02_Chandeliers_Minigame>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  Routine MoveChandelier(int index);

  List<Chandelier> chandeliers;
  List<Ref<Node>> finalpositins;  // where a skip puts each
  KxEventSystem onClick;
  bool animating = false;
};

class Location_39_02_Chandellers_Va final : public Anchor<Location_39_02_Chandellers_Va> {
 public:
  static void Describe(Type<Location_39_02_Chandellers_Va>& type);
  void MoveChandelier(int index);
  void SkipMinigameVa();

 private:
  List<Chandelier> chandeliers;
  List<Ref<Node>> finalPositions;
};

}  // namespace locations
