#pragma once

#include "pack/library.h"

namespace pack {

/// Marks an object that came from another file, whose path it holds.
inline constexpr char kOriginKey[] = "$origin";

/// A document with its variables, conditions, repeats, templates and emitted pieces worked out, and its asset names
/// resolved.
Json ExpandDocument(const Library& library, const std::string& file);

/// Whether a document has a required parameter, and so means nothing until another uses it.
bool NeedsArguments(const Json& document);

}  // namespace pack
