#pragma once

#include "game.h"

namespace meta {

// PENDING: the daily wheel.
class SpinTheWheelDialog : public Component {
 public:
  static inline Ref<SpinTheWheelDialog> instance;

  void VideoWatchedForSpinAgain() {}

  bool dialogActive = false;
};

}  // namespace meta
