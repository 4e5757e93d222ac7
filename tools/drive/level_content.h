// The game's levels as content, for checks that do not play them.
#pragma once

#include "room/levels/single_level.h"
#include "session.h"

namespace drive {

List<Shared<room::SingleLevel>> GameLevels();

/// Shows `inspect` each node tree that the level loads, never activated.
void InspectTrees(Session& session, const room::SingleLevel& level, const std::function<void(Node&)>& inspect);

}  // namespace drive
