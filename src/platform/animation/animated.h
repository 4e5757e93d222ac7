#pragma once

#include "platform/scene/component.h"

namespace platform {

/// A component that moves by itself, after the tick's routines and tweens and before `LateUpdate`.
class Animated {
 public:
  /// For the loop.
  static void AnimateAll();

 protected:
  ~Animated() = default;

  /// To be called from `OnEnable` and `OnDisable`.
  void SetAnimating(Component& self, bool on);

 private:
  virtual void Animate(float seconds) = 0;
};

}  // namespace platform
