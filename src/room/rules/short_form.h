// The grammar that one-line steps and effects share. docs/rules.md describes both.
#pragma once

#include "game.h"

namespace room {

/// Words, and `field=value` settings among them.
struct Clause {
  List<std::string> words;
  Json settings = Json::Object();
};

/// "head: clause; clause". Spaces and semicolons within 'quotes' or (brackets) divide nothing.
struct ShortLine {
  std::string head;
  List<Clause> clauses;
};

/// These throw a `ContentError` for what they cannot read.
ShortLine ParseLine(std::string_view line);
Clause ParseClause(std::string_view text);
[[noreturn]] void RefuseLine(std::string_view line, std::string_view reason);

/// `object` with every member of `overrides` set on it.
Json Merged(Json object, const Json& overrides);
Json ToArray(const List<std::string>& words);
/// A list as it is, and anything else as a list of one.
Json::Array OneOrMany(const Json& value);

}  // namespace room
