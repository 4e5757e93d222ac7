/*
 * Reads, writes and hashes files, and holds the small JSON and text helpers that the packing code
 * builds on. Nothing here keeps state between calls. A failure leaves as an exception, either from
 * Refuse or from the standard library, so a caller that gets a value back has the whole of it.
 */
#include "pack/common.h"

#include <fnmatch.h>
#include <openssl/sha.h>

#include <array>
#include <cmath>
#include <fstream>
#include <set>

namespace pack {

std::string ReadFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) Refuse("cannot read {}", path.string());
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) Refuse("cannot write {}", path.string());
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

Json ParseJson(std::string_view text) {
  // One set of keys for each object that is still open, innermost last. A key may therefore recur
  // in a nested or sibling object, but not within one object.
  std::vector<std::set<std::string>> keys;
  const auto watchKeys = [&](int, Json::parse_event_t event, Json& value) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second) {
      Refuse("an object has the key {} twice", value.dump());
    }
    return true;
  };
  try {
    return Json::parse(text, watchKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    // The library's message starts with a bracketed identifier, which ends at the first space and
    // is cut off here.
    const std::string_view reason = error.what();
    Refuse("{}", reason.substr(reason.find(' ') + 1));
  }
}

Json Number(double value) {
  constexpr double kSteps = 1e9, kLargestWhole = 1e15;
  if (!std::isfinite(value)) Refuse("the result is not a number");
  // Nine decimals are kept, so 0.1 + 0.2 comes out as 0.3, and 2.0000000001 becomes 2 and then
  // leaves as an integer.
  if (std::abs(value) < kSteps) value = std::round(value * kSteps) / kSteps;
  // Below this limit a double holds whole numbers exactly and the cast cannot overflow.
  if (value == std::floor(value) && std::abs(value) < kLargestWhole) return static_cast<int64_t>(value);
  return value;
}

Json Take(Json& object, const std::string& key) {
  if (!object.contains(key)) return nullptr;
  Json value = std::move(object[key]);
  object.erase(key);
  return value;
}

Json AsList(Json value) {
  if (value.is_array()) return value;
  Json list = Json::array();
  if (!value.is_null()) list.push_back(std::move(value));
  return list;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // After the last piece `end` is npos: substr stops at the end of the text, and the next search
    // from npos ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

bool Matches(const std::string& pattern, const std::string& text) {
  return fnmatch(pattern.c_str(), text.c_str(), FNM_PATHNAME) == 0;
}

}  // namespace pack
