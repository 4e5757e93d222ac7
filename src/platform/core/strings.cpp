/*
 * Cuts, joins, compares and parses byte strings. The number parsers share one template, which
 * trims the text and accepts it only when a single number fills all that remains. Trim returns a
 * view into its argument, so the result must not outlive the text it was cut from.
 */
#include "platform/core/strings.h"

#include <cctype>
#include <charconv>

namespace platform {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus, so one plus is dropped here and "+5" gives 5. "+-5"
  // keeps its plus and so fails, where it would otherwise give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

List<std::string> Split(std::string_view text, char separator) {
  List<std::string> pieces;
  // After the last piece `end` is npos, and npos + 1 wraps to 0, so the final step removes
  // nothing. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpaces);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // An empty `what` is found at every position, so the loop below would never end.
  if (what.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
  for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, hence the unsigned parameters.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan"; neither passes as a number here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace platform
