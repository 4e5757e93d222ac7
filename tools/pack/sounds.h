#pragma once

#include "pack/common.h"

namespace pack {

class Cache;
class Output;

/// Renders a recipe with sox to the Ogg file `path`, and returns its length in seconds.
double PackSound(const std::string& path, const Json& recipe, const Cache& cache, Output& output);

}  // namespace pack
