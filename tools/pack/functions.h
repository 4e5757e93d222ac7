#pragma once

#include "pack/scope.h"

namespace pack {

/// Calls one of the functions that expressions can use.
Json CallFunction(const std::string& name, const Json& arguments, const Scope& scope);

}  // namespace pack
