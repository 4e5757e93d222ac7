#pragma once

#include "game.h"

namespace room {

/// A puzzle's buttons, and for each the seconds for which a press blocks input.
struct ButtonObjects {
  static void Describe(Type<ButtonObjects>& type);

  List<Ref<Node>> button;
  List<float> buttonBlockDuration;
};

}  // namespace room
