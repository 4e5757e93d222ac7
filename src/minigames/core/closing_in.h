#pragma once

#include "game.h"

namespace minigames {

struct Approach {
  Ref<Node> piece, goal;
};

/// At the end of each frame the pieces cover a growing share of the way that is left: half the seconds that have
/// passed. So they are as good as there after one second, and exactly there after two.
Routine CloseIn(List<Approach> approaches, float seconds);

}  // namespace minigames
