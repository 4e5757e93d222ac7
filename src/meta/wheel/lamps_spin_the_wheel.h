#pragma once

#include "game.h"

namespace meta {

/// The bulbs around the wheel. Each is a child, whose own children are its dark picture and then its lit colours.
class LampsSpinTheWheel final : public Component {
 public:
  static void Describe(Type<LampsSpinTheWheel>& type);

  /// Every other bulb blinks. This is the pattern that runs by itself.
  void FlashAnimationStep();
  /// Odd and even bulbs take turns.
  void PairAnimationStep();
  /// Three bulbs run round.
  void DoSpinStep();
  /// One group after another.
  void DoGroupStep();

 private:
  void Start() override;
  void Light(const std::function<int(int bulb)>& pictureOf);

  int numberOfBulbs = 31, numberOfGroupSteps = 4, numberOfBulbsInGroup = 8;

  int currentSpinStep = 0, currentGroupStep = -1;
};

}  // namespace meta
