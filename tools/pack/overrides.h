#pragma once

#include "pack/common.h"

namespace pack {

/// Lays one member over an object: objects merge, null removes, "children" and "list+" append, "/Path" reaches a
/// descendant, and anything else replaces.
void Override(Json& object, const std::string& key, Json value);

}  // namespace pack
