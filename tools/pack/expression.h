#pragma once

#include "pack/scope.h"

namespace pack {

Json Evaluate(std::string_view expression, const Scope& scope);
/// Replaces each `$name` and `${expression}`. Text that is nothing but one of them gives its value, of whatever type.
Json Interpolate(std::string_view text, const Scope& scope);

/// Null, false, 0 and anything empty are false.
bool IsTrue(const Json& value);
double ToNumber(const Json& value);
/// A whole number from 0 to `kLargestCount`, for a length or a number of repeats; content that asks for more is a
/// mistake that would only exhaust the machine.
int ToCount(const Json& value);
inline constexpr int kLargestCount = 100'000;
std::string ToText(const Json& value);

}  // namespace pack
