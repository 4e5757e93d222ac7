#pragma once

#include "game.h"

namespace guidance {

/// Nine pictures, its node's children, shown in turn: the first gives way by itself, the others to a tap. Reaching the
/// last returns to the game; so do `Close` and the back key, which leave it where it was for the next time.
class OnBoardingController final : public Component {
 public:
  static void Describe(Type<OnBoardingController>& type);

  void MoveToNext();
  void Close();

  /// Raised when the pictures are left, by their end or by `Close`: what opened them takes over again.
  Event<> left;

 private:
  void Awake() override;
  void OnEnable() override;
  Routine Begin();
  void ShowPicture() const;

  Ref<Node> aquariumObject, aquariumSkeletonGraphic;
  bool canMoveToNextStep = false;
  int currentState = 0;  // the picture shown
  RoutineHandle beginning;
};

}  // namespace guidance
