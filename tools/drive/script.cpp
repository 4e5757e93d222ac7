/*
 * Splits a script line into words at once, then hands them out from the left through the cursor
 * `next`. The typed readers all take their text through Word, so a line that ends too soon fails
 * alike everywhere.
 */
#include "script.h"

#include <charconv>

namespace drive {
namespace {

// The carriage return is among them so that lines ending in CRLF gain no stray character.
constexpr std::string_view kSpaces = " \t\r";

// "#" and "# note" begin a comment; "#note" is a word.
bool BeginsComment(std::string_view rest) {
  return rest.starts_with('#') && (rest.size() == 1 || kSpaces.find(rest[1]) != std::string_view::npos);
}

/// Removes the first word from `rest`, and returns it without its quotes.
std::string TakeWord(std::string_view& rest) {
  std::string word;
  bool quoted = false;
  // Quotes may open inside a word: a"b c"d gives "ab cd", and a bare pair gives an empty word.
  for (; !rest.empty() && (quoted || kSpaces.find(rest.front()) == std::string_view::npos); rest.remove_prefix(1)) {
    if (rest.starts_with("\\\"")) {
      // Drops the backslash only; the loop's own step then drops the quote.
      rest.remove_prefix(1);
      word += '"';
    } else if (rest.front() == '"') {
      quoted = !quoted;
    } else {
      word += rest.front();
    }
  }
  if (quoted) Fail("a quote is not closed");
  return word;
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
  // std::from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Refuses trailing text, as in "5x", and the spelled-out infinities and NaN that std::from_chars
  // reads.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Args::Args(std::string_view line) {
  while (true) {
    // With only spaces left the search gives npos, which the minimum turns into the whole rest.
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    if (line.empty() || BeginsComment(line)) break;
    words.push_back(TakeWord(line));
  }
}

std::string Args::Peek(size_t ahead) const { return next + ahead < words.size() ? words[next + ahead] : ""; }

bool Args::Take(std::string_view word) {
  if (Empty() || words[next] != word) return false;
  ++next;
  return true;
}

std::string Args::Word() {
  if (Empty()) Fail("the line ends too soon");
  return words[next++];
}

std::string Args::Rest() {
  std::string rest = Word();
  while (!Empty()) rest += " " + Word();
  return rest;
}

double Args::Number() {
  const std::string word = Word();
  if (const auto number = ToNumber(word)) return *number;
  Fail("\"{}\" is not a number", word);
}

double Args::Duration() {
  static constexpr std::pair<std::string_view, double> kUnits[] = {
      {"", 1}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
  const std::string word = Word();
  for (const auto& [unit, seconds] : kUnits) {
    if (!word.ends_with(unit)) continue;
    // "5m" ends with the empty unit too, but "5m" is no number, so the search goes on to "m" and
    // gives 5 * 60 = 300.
    if (const auto number = ToNumber(word.substr(0, word.size() - unit.size()))) return *number * seconds;
  }
  Fail("\"{}\" is not a duration, like 1.5, 5m, 24h or 2d", word);
}

void Args::Finish() const {
  if (!Empty()) Fail("\"{}\" is one word too many", Peek());
}

}  // namespace drive
