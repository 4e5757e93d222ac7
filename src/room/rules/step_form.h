// A room's rules in short: one line to a step. See docs/rules.md.
#pragma once

#include "game.h"

namespace room {

/// The full form of a condition such as "DroppedOn key door -> unlocked".
Json ExpandCondition(const Json& condition);
/// A task collection for each step, with hint groups numbered in order.
Json ExpandSteps(const Json& steps);

}  // namespace room
