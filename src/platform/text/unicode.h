// UTF-8 and letter case. Every std::string of the game is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The code points of a text. Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Full case mapping by the rules of a language ("tr" gives i a dotted capital); with none, the invariant rules.
std::string ToUpper(std::string_view text, const std::string& language = "");
std::string ToLower(std::string_view text, const std::string& language = "");
/// Equal but for letter case, in any script.
bool EqualWhenFolded(std::string_view a, std::string_view b);

}  // namespace platform
