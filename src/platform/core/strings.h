// Small text helpers. They know bytes and ASCII only; Unicode is the business of platform/text.
#pragma once

#include "platform/core/list.h"

namespace platform {

/// The pieces between separators, empty ones too.
List<std::string> Split(std::string_view text, char separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// The whole text as a number, spaces around it aside, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace platform
