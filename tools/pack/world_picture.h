#pragma once

#include "pack/common.h"

namespace pack {

/// A small SVG with the one sprite "picture": the part of a room, 4 by 3, around the x that its `data-picture` gives.
std::string WorldPicture(const std::string& roomSvg);

}  // namespace pack
