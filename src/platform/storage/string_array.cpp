/*
 * Packs a list of strings into one text and unpacks it, with the lengths kept apart from the
 * contents so that elements may hold the separator too. The list "ab", "c" has the header bytes 3,
 * 2, 1 and becomes "AwIB|abc"; an empty list becomes "Aw==|".
 */
#include "platform/storage/string_array.h"

#include <openssl/evp.h>

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char kStringArrayCode = 3;
constexpr char kSeparator = '|';

std::string ToBase64(const Bytes& bytes) {
  // Four digits for every three bytes begun, and one place for the zero that EVP_EncodeBlock
  // appends: 4 bytes need 4 * 2 + 1 = 9.
  Bytes text(4 * ((bytes.size() + 2) / 3) + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

/// Empty if the text is not Base64.
Bytes FromBase64(std::string_view text) {
  const Bytes digits(text.begin(), text.end());
  Bytes bytes(digits.size());
  const int padded = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
  // EVP_DecodeBlock counts padding as bytes: "AwE=" reports 3, and less one "=" leaves 2. Its -1
  // for bad input ends up as 0.
  bytes.resize(std::max(0, padded - static_cast<int>(std::ranges::count(text, '='))));
  return bytes;
}

}  // namespace

std::optional<std::string> JoinStringArray(const List<std::string>& elements) {
  Bytes header{kStringArrayCode};
  std::string body;
  for (const std::string& element : elements) {
    if (element.size() > UINT8_MAX) return std::nullopt;
    header.push_back(static_cast<unsigned char>(element.size()));
    body += element;
  }
  return ToBase64(header) + kSeparator + body;
}

std::optional<List<std::string>> SplitStringArray(std::string_view text) {
  // Base64 has no "|", so the first one ends the header whatever the elements contain.
  const size_t separator = text.find(kSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  const Bytes header = FromBase64(text.substr(0, separator));
  if (header.empty() || header.front() != kStringArrayCode) return std::nullopt;

  std::string_view body = text.substr(separator + 1);
  List<std::string> elements;
  for (const size_t length : std::span(header).subspan(1)) {
    if (length > body.size()) return std::nullopt;
    elements.emplace_back(body.substr(0, length));
    body.remove_prefix(length);
  }
  return elements;
}

}  // namespace platform
