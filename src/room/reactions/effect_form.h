// A reaction's effects in short: "open: PlaySound Creak; +0.5 Toggle Key". See docs/rules.md.
#pragma once

#include "game.h"

namespace room {

/// The full form of a `ReactionObject` that is given as a line, or as a list of lines and full records.
Json ExpandEffects(const Json& authored);

}  // namespace room
