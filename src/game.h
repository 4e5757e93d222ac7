// What every header of the game starts with: the engine's vocabulary, unqualified in each of the game's namespaces.
#pragma once

#include "platform/engine.h"

// clang-format off
namespace room { using namespace platform; }
namespace toolkit { using namespace platform; }
namespace guidance { using namespace platform; }
namespace shell { using namespace platform; }
namespace meta { using namespace platform; }
namespace services { using namespace platform; }

// Puzzles are written in the room's and the toolkit's terms.
namespace minigames { using namespace room; using namespace toolkit; }
namespace locks { using namespace minigames; }
namespace locations { using namespace minigames; }
// clang-format on
