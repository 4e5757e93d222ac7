#pragma once

#include "game.h"

namespace guidance {

/// Nine pictures, its node's children, shown in turn: the first gives way by itself, the others to a tap. Reaching the
/// last returns to the game.
class OnBoardingController final : public Component {
 public:
  static void Describe(Type<OnBoardingController>& type);

  void MoveToNext();

 private:
  void Start() override;
  Routine Begin();

  Ref<Node> aquariumObject, aquariumSkeletonGraphic;
  bool canMoveToNextStep = false;
  int currentState = 0;  // the picture shown
};

}  // namespace guidance
