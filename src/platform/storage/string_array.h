// An array of strings as one string: Base64 of a type code and each element's length, then "|", then the elements.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/list.h"

namespace platform {

/// Nothing if an element is too long for its length to fit a byte.
std::optional<std::string> JoinStringArray(const List<std::string>& elements);
/// Nothing if the text is not a whole array.
std::optional<List<std::string>> SplitStringArray(std::string_view text);

}  // namespace platform
