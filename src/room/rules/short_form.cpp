/*
 * Cuts one-line text in layers: `ParseLine` takes the head off at the first colon and divides the
 * rest at semicolons, then `ParseClause` divides each piece at spaces. Both rely on
 * `SplitOutside`, which leaves the quotes in its pieces; `Unquoted` strips them afterwards. Text
 * that cannot be read ends in `RefuseLine`, which throws.
 */
#include "room/rules/short_form.h"

namespace room {
namespace {

/// The non-empty pieces between separators that stand outside quotes and brackets.
List<std::string> SplitOutside(std::string_view text, char separator) {
  List<std::string> pieces{""};
  int depth = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '\'') quoted = !quoted;
    // A bracket inside quotes does not count, so `'('` leaves the depth at 0.
    if (!quoted) depth += (c == '(') - (c == ')');
    if (c == separator && !quoted && depth == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  if (quoted || depth != 0) RefuseLine(text, "a quote or bracket is not closed");
  pieces.RemoveIf([](const std::string& piece) { return Trim(piece).empty(); });
  return pieces;
}

std::string Unquoted(std::string word) {
  const bool quoted = word.size() >= 2 && word.starts_with('\'') && word.ends_with('\'');
  return quoted ? word.substr(1, word.size() - 2) : word;
}

}  // namespace

Clause ParseClause(std::string_view text) {
  Clause clause;
  for (const std::string& word : SplitOutside(text, ' ')) {
    const size_t mark = word.find_first_of("=('");
    // An `=` makes a setting only if no quote or bracket comes before it: `zone=hall` is a
    // setting, while `'a=b'` and `f(x=1)` stay words.
    if (mark == word.npos || word[mark] != '=') {
      clause.words.push_back(Unquoted(word));
      continue;
    }
    const std::string value = word.substr(mark + 1);
    // A value that parses as JSON keeps its type, so `count=3` sets a number, while `hall` falls
    // back to a string.
    clause.settings.Set(word.substr(0, mark), Json::TryParse(value).value_or(Unquoted(value)));
  }
  return clause;
}

ShortLine ParseLine(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == line.npos) RefuseLine(line, "it must begin with an id and a colon");
  ShortLine parsed{.head = std::string(Trim(line.substr(0, colon)))};
  for (const std::string& text : SplitOutside(line.substr(colon + 1), ';')) {
    parsed.clauses.push_back(ParseClause(text));
    if (parsed.clauses.back().words.empty()) RefuseLine(line, "a clause has nothing but settings");
  }
  return parsed;
}

void RefuseLine(std::string_view line, std::string_view reason) {
  throw ContentError(fmt::format("\"{}\": {}", line, reason));
}

Json Merged(Json object, const Json& overrides) {
  for (const auto& [key, value] : overrides.Members()) object.Set(key, value);
  return object;
}

Json ToArray(const List<std::string>& words) { return Json::Array(words.begin(), words.end()); }

Json::Array OneOrMany(const Json& value) { return value.IsArray() ? value.Items() : Json::Array{value}; }

}  // namespace room
