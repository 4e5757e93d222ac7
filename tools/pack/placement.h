#pragma once

#include "pack/library.h"

namespace pack {

/// Finishes an expanded document for the game: turns "art", "place" and "rest" into positions and sprites, sizes the
/// colliders that have no size, and writes asset names as paths from the content root.
void PlaceNodes(Json& document, const std::string& file, const Library& library);

}  // namespace pack
