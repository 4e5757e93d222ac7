#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Refuses the content at hand. Callers further up add the file and the path.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
  throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `where` in front of the reason if it fails.
auto Within(std::string_view where, auto work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Refuse("{}: {}", where, error.what());
  }
}

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Allows comments, and refuses a key that an object has twice.
Json ParseJson(std::string_view text);
/// A number without rounding noise, and an integer when it is whole.
Json Number(double value);
/// Removes a member and returns it, or null if there is none.
Json Take(Json& object, const std::string& key);
/// The elements of a list; any other value alone; nothing for null.
Json AsList(Json value);

/// Splits at any of `separators`, leaving out empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
/// Shell-style matching, in which `*` stops at a slash.
bool Matches(const std::string& pattern, const std::string& text);

}  // namespace pack
