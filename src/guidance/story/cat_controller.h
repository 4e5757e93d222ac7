#pragma once

#include "game.h"

namespace platform {
class Animator;
}

namespace guidance {

/// The menu's cat. It idles, dozes off when the screen is left alone, wakes at a touch and performs on request, all by
/// one integer parameter of its animator.
class CatController final : public Component {
 public:
  /// A value of the parameter, and how long it lasts.
  struct Act {
    int index;
    float seconds;
    std::string_view name = {};  // of a reaction, which says so in the log
  };

  static void Describe(Type<CatController>& type);
  static inline Ref<CatController> instance;

  void CatClicked();
  void Sleep();
  void WakeUp();

  // These wait for nothing.
  void FishCatch1();
  void FishCatch2();
  void MouseCatch();

  // These are ignored while the cat is busy or asleep.
  void Applause();
  void FingerSnap();
  void FishCatch();
  void Smile();
  void Negative();
  /// Every sixth call is a `Negative`.
  void NegativeAction();

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void Update() override;

  bool IsFree() const { return !animationInProgress && !isSleeping; }
  void PutOffSleep();
  void Begin(Act act);
  void PerformInsteadOfIdling(Act act);
  void PerformInsteadOfAll(Act act);
  Routine Perform(Act act);
  Routine Idle();
  Routine FallAsleep();
  Routine AnswerTap();

  Ref<Animator> catAnimator;
  std::string animatorParameter = "AnimationIndex";
  bool isSleeping = false;
  bool animationInProgress = false;  // one that must not be interrupted
  int negativeCount = 0;
  RoutineHandle tap;  // taps are ignored while it runs
};

}  // namespace guidance
