/*
 * Evaluates expressions and fills their values into text. Interpolate looks for dollars and lets
 * TakeValue read the name or braced expression behind each; braces lead to Evaluate, which runs an
 * Evaluator over the text. The Evaluator has one method per level of precedence, from Choice,
 * which binds loosest, down to Primary, and all of them eat from the front of `rest`. No tree is
 * built, so a part that must not be evaluated is still parsed, with `live` switched off.
 */
#include "pack/expression.h"

#include <cmath>

#include "pack/functions.h"

namespace pack {
namespace {

bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t NameLength(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && (StartsName(text[n]) || (n > 0 && IsDigit(text[n])))) ++n;
  return n;
}

/// Takes `length` characters off the front of `text`.
std::string Consume(std::string_view& text, size_t length) {
  return std::string(std::exchange(text, text.substr(length)).substr(0, length));
}

Json Arithmetic(char operation, const Json& a, const Json& b) {
  // One text is enough to make this a joining of texts, so "a" + 1 is "a1".
  if (operation == '+' && (a.is_string() || b.is_string())) return ToText(a) + ToText(b);
  if (a.is_array() || b.is_array()) {
    if (a.is_array() && b.is_array() && a.size() != b.size()) Refuse("{} and {} differ in length", a.dump(), b.dump());
    Json vector = Json::array();
    for (size_t i = 0; i < (a.is_array() ? a : b).size(); ++i) {
      // A single value is paired with every element: [1, 2] * 2 is [2, 4], and [1, 2] + [3, 4] is
      // [4, 6]. The recursion covers lists within lists.
      vector.push_back(Arithmetic(operation, a.is_array() ? a[i] : a, b.is_array() ? b[i] : b));
    }
    return vector;
  }
  const double x = ToNumber(a), y = ToNumber(b);
  switch (operation) {
    case '+':
      return Number(x + y);
    case '-':
      return Number(x - y);
    case '*':
      return Number(x * y);
    case '/':
      // Dividing by zero gives an infinity or NaN, which Number refuses.
      return Number(x / y);
    default:
      // The remainder takes the sign of the divisor, so -1 % 3 is 2. This lets an index below zero
      // wrap around.
      return Number(x - y * std::floor(x / y));
  }
}

Json Apply(std::string_view operation, const Json& a, const Json& b) {
  if (operation == "==") return a == b;
  if (operation == "!=") return a != b;
  if (operation == "<=") return ToNumber(a) <= ToNumber(b);
  if (operation == ">=") return ToNumber(a) >= ToNumber(b);
  if (operation == "<") return ToNumber(a) < ToNumber(b);
  if (operation == ">") return ToNumber(a) > ToNumber(b);
  // Every operator left has a single character.
  return Arithmetic(operation[0], a, b);
}

/// A missing member is null, so that it can be tested for; a missing element is a mistake.
Json Element(const Json& value, const Json& key) {
  if (value.is_null()) return nullptr;
  if (value.is_object()) return value.value(ToText(key), Json());
  // Number turns whole results into integers, so an index worked out as 4 / 2 passes, and 0.5 does
  // not.
  if (!key.is_number_integer() || key < 0) Refuse("{} has no element {}", value.dump(), key.dump());
  const size_t index = key;
  if (value.is_array() && index < value.size()) return value[index];
  // Counts bytes, not characters.
  if (value.is_string() && index < ToText(value).size()) return ToText(value).substr(index, 1);
  Refuse("{} has no element {}", value.dump(), index);
}

/// Evaluates as it parses.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest(text), scope(scope) {}

  Json Whole() {
    Json value = Choice();
    SkipSpaces();
    if (!rest.empty()) Refuse("unexpected \"{}\"", rest);
    return value;
  }

 private:
  Json Choice() {
    Json condition = Either();
    if (!Accept("?")) return condition;
    // Both branches are always parsed, since `rest` has to end up behind them, but at most one is
    // evaluated. That lets a condition guard a branch that would otherwise fail.
    Json first = Branch(IsTrue(condition), &Evaluator::Choice);
    Expect(":");
    Json second = Branch(!IsTrue(condition), &Evaluator::Choice);
    return IsTrue(condition) ? first : second;
  }

  Json Either() {
    Json value = Both();
    while (Accept("||")) {
      Json other = Branch(!IsTrue(value), &Evaluator::Both);
      // The result is one of the operands, not a boolean: null || 5 is 5, which gives a default
      // for a missing member. In the same way 0 && 5 is 0.
      if (!IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  Json Both() {
    Json value = Comparison();
    while (Accept("&&")) {
      Json other = Branch(IsTrue(value), &Evaluator::Comparison);
      if (IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  // Accept takes the first token that fits, so "<=" must stand before "<"; otherwise "<" would
  // match and leave the "=" behind.
  Json Comparison() { return Chain({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::Sum); }
  Json Sum() { return Chain({"+", "-"}, &Evaluator::Product); }
  Json Product() { return Chain({"*", "/", "%"}, &Evaluator::Unary); }

  Json Unary() {
    if (Accept("!")) return !IsTrue(Unary());
    // Subtracting from 0 makes this work on lists as well: -[1, 2] is [-1, -2].
    if (Accept("-")) return Combine("-", 0, Unary());
    Json value = Primary();
    while (true) {
      const bool isMember = Accept(".");
      if (!isMember && !Accept("[")) return value;
      const Json key = isMember ? Json(Name()) : Choice();
      if (!isMember) Expect("]");
      // In a skipped part the value is merely a null placeholder, so there is nothing to look up.
      if (live) value = Element(value, key);
    }
  }

  Json Primary() {
    if (Accept("(")) {
      Json value = Choice();
      Expect(")");
      return value;
    }
    if (Accept("[")) return ListUpTo("]");
    if (Accept("'")) return Quoted();
    if (!rest.empty() && IsDigit(rest[0])) {
      size_t length = 0;
      // stod reports how many characters it used, so "2.5e3" is taken as one number. A sign is not
      // part of it, because Unary has already dealt with that.
      const double number = std::stod(std::string(rest), &length);
      rest.remove_prefix(length);
      return Number(number);
    }
    Accept("$");
    const std::string name = Name();
    // These words are checked first, so a variable of the same name cannot be reached.
    if (name == "true" || name == "false" || name == "null") return Json::parse(name);
    if (!Accept("(")) return live ? scope.Variable(name) : Json();
    const Json arguments = ListUpTo(")");
    return live ? CallFunction(name, arguments, scope) : Json();
  }

  Json Chain(std::initializer_list<std::string_view> operations, Json (Evaluator::*operand)()) {
    Json value = (this->*operand)();
    while (true) {
      const auto found = std::ranges::find_if(operations, [&](std::string_view token) { return Accept(token); });
      if (found == operations.end()) return value;
      // Combining at once makes operators of one level group from the left: 10 - 4 - 3 is 3.
      value = Combine(*found, value, (this->*operand)());
    }
  }

  Json Combine(std::string_view operation, const Json& a, const Json& b) const {
    return live ? Apply(operation, a, b) : Json();
  }

  /// Parses a part, and evaluates it only if it is `taken`.
  Json Branch(bool taken, Json (Evaluator::*part)()) {
    // A part inside a skipped part stays skipped, whatever its own condition says.
    const bool wasLive = std::exchange(live, live && taken);
    Json value = (this->*part)();
    live = wasLive;
    return value;
  }

  Json ListUpTo(std::string_view closer) {
    Json list = Json::array();
    while (!Accept(closer)) {
      if (!list.empty()) Expect(",");
      list.push_back(Choice());
    }
    return list;
  }

  std::string Quoted() {
    // There are no escapes: the text ends at the next quote. If there is none, the limit keeps
    // Consume within `rest`, and Expect then reports the missing quote.
    std::string text = Consume(rest, std::min(rest.find('\''), rest.size()));
    Expect("'");
    return text;
  }

  std::string Name() {
    if (NameLength(rest) == 0) Refuse("expected a value at \"{}\"", rest);
    return Consume(rest, NameLength(rest));
  }

  void SkipSpaces() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }

  bool Accept(std::string_view token) {
    SkipSpaces();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Refuse("expected {} at \"{}\"", token, rest);
  }

  std::string_view rest;
  const Scope& scope;
  bool live = true;
};

/// Takes "{expression}" or "name.member" off the front of `text`, and evaluates it.
Json TakeValue(std::string_view& text, const Scope& scope) {
  if (text.starts_with('{')) {
    const size_t end = text.find('}');
    if (end == text.npos) Refuse("\"${}\" has no closing brace", text);
    // The expression ends at the first closing brace, even one between quotes.
    return Evaluate(Consume(text, end + 1).substr(1, end - 1), scope);
  }
  Json value = scope.Variable(Consume(text, NameLength(text)));
  // After anything that has no members a dot is text, as in "$door.Open()".
  while ((value.is_object() || value.is_null()) && text.starts_with('.') && NameLength(text.substr(1)) > 0) {
    text.remove_prefix(1);
    value = Element(value, Consume(text, NameLength(text)));
  }
  return value;
}

}  // namespace

Json Evaluate(std::string_view expression, const Scope& scope) {
  return Within(expression, [&] { return Evaluator(expression, scope).Whole(); });
}

Json Interpolate(std::string_view text, const Scope& scope) {
  const std::string_view whole = text;
  std::string result;
  for (bool first = true;; first = false) {
    const size_t dollar = text.find('$');
    result += text.substr(0, dollar);
    if (dollar == text.npos) return result;
    text.remove_prefix(dollar + 1);
    // A dollar with no name or brace behind it is text, so "$5" stays as it is. "$$" gives one
    // dollar, which makes "$$x" come out as "$x".
    if (!text.starts_with('{') && NameLength(text) == 0) {
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
      continue;
    }
    Json value = TakeValue(text, scope);
    // The value keeps its type if it is the whole text: with n = 3, "$n" is the number 3 and "n$n"
    // is the text "n3". `first` is needed for "$a$b", where the second value also starts at 0 and
    // ends the text.
    if (first && dollar == 0 && text.empty()) return value;
    result += Within(whole, [&] { return ToText(value); });
  }
}

bool IsTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value != 0;
  // Null counts as empty. The text "0" is not empty and so is true.
  return value.is_string() ? value != "" : !value.empty();
}

double ToNumber(const Json& value) {
  if (!value.is_number()) Refuse("{} is not a number", value.dump());
  return value.get<double>();
}

int ToCount(const Json& value) {
  const double number = ToNumber(value);
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(number >= 0 && number <= kLargestCount)) Refuse("{} is not a count from 0 to {}", value.dump(), kLargestCount);
  // Drops a fraction, so callers that want to round up, such as Range, do it beforehand.
  return static_cast<int>(number);
}

std::string ToText(const Json& value) {
  if (value.is_null() || value.is_structured()) Refuse("{} is not text", value.dump());
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace pack
