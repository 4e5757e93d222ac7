/*
 * Reads, holds, edits and writes JSON values. Parsing feeds the library's events to a `Builder`,
 * which assembles the tree on a stack of unfinished containers, so no second tree of the library's
 * own is made. Writing walks the tree recursively and leaves only the scalars to the library. The
 * accessors go through `Expect`, which faults on a wrong kind, while `Find` and the key lookup
 * tolerate one.
 */
#include "platform/core/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Bounds the recursion of whatever walks the tree later, such as `Append`. 200 nested containers
// are accepted and the 201st stops the parse.
constexpr size_t kMaxDepth = 200;

/// Builds a `Json` straight from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json result;
  std::string problem;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser reports every whole number without a minus sign here, so 5 becomes an `int64_t`.
    // Only values above INT64_MAX fall back to a double, which may round them.
    return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(static_cast<int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null is a placeholder that `Put` overwrites once the value arrives. A repeated key is
    // appended again, not merged.
    open.back().Members().emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // When there is no space, `find` gives npos, and npos + 1 wraps to 0, which keeps the whole
    // message.
    problem = message.substr(message.find(' ') + 1);  // past the library's error code
    return false;
  }

 private:
  // Places a finished value where it belongs: as the result when nothing is open, else at the end
  // of the innermost array, or into the member that `key` has just added.
  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Push(std::move(value));
    } else {
      open.back().Members().back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    open.push_back(std::move(container));
    if (open.size() > kMaxDepth) problem = "it is nested too deeply";
    // Returning false makes the parser stop, and `Build` then returns false with `problem` already
    // set.
    return problem.empty();
  }
  bool Close() {
    // A container joins its parent only now, when complete. For [[1]] the inner array is popped
    // and then pushed into the outer one, which is next on the stack.
    Json done = std::move(open.back());
    open.pop_back();
    return Put(std::move(done));
  }

  std::vector<Json> open;
};

bool Build(std::string_view text, Builder& builder) {
  // Strict means that text left over after the value is an error.
  return nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                   /*ignore_comments=*/true);
}

std::string Scalar(const nlohmann::json& value) {
  // Bytes that are not valid UTF-8 are replaced; the library's default would throw instead.
  return value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

void Append(const Json& json, std::string& text) {
  const char* separator = "";
  if (json.IsArray()) {
    text += '[';
    for (const Json& item : json.Items()) {
      // The exchange yields an empty text the first time and a comma from then on, so no comma
      // leads or trails.
      text += std::exchange(separator, ",");
      Append(item, text);
    }
    text += ']';
  } else if (json.IsObject()) {
    text += '{';
    for (const auto& [key, member] : json.Members()) {
      text += std::exchange(separator, ",") + Scalar(key) + ':';
      Append(member, text);
    }
    text += '}';
  } else if (json.IsString()) {
    text += Scalar(json.AsString());
  } else if (json.IsNumber()) {
    // A double with a whole value is written as 1.0, an integer as 1, so the two kinds survive
    // being read back.
    text += json.IsInteger() ? Scalar(json.AsInteger()) : Scalar(json.AsNumber());
  } else {
    text += json.IsNull() ? "null" : Scalar(json.AsBool());
  }
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
  char digits[32];
  double wide = value;
  // Writes the shortest digits that identify the float, then reads them as a double. `wide` starts
  // as the plain conversion and keeps it if the digits cannot be read.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
  return wide;
}

template <class T, class Variant>
auto& Expect(Variant& value, std::string_view kind) {
  auto* held = std::get_if<T>(&value);
  // `Fault` does not return, so the pointer is never null below.
  if (!held) Fault(fmt::format("{} is expected", kind));
  return *held;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(int64_t{value}) {}
Json::Json(int64_t value) : value(value) {}
Json::Json(float value) : value(Widen(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  // Assigning to `value` destroys the old tree, and `other` with it when it lies inside. Its
  // content must have been moved out before that.
  auto taken = std::move(other.value);
  value = std::move(taken);
  return *this;
}

Json Json::Parse(std::string_view text, std::string_view source) {
  Builder builder;
  if (!Build(text, builder)) throw ContentError(fmt::format("{}: {}", source, builder.problem));
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  Builder builder;
  if (!Build(text, builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string Json::Dump() const {
  std::string text;
  Append(*this, text);
  return text;
}

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
int64_t Json::AsInteger() const { return Expect<int64_t>(value, "a whole number"); }
double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}
const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::Items() const { return Expect<Array>(value, "a list"); }
Json::Array& Json::Items() { return Expect<Array>(value, "a list"); }
const Json::Object& Json::Members() const { return Expect<Object>(value, "an object"); }
Json::Object& Json::Members() { return Expect<Object>(value, "an object"); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, member] : Members()) {
    if (name == key) return &member;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // Shared by all failed lookups, so chains such as json["a"]["b"] give null when "a" is missing.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) value = Object();
  // Find reports the first member of that name, which keeps its place. On a value that is neither
  // null nor an object it finds nothing, and `Members` below faults. The returned reference lasts
  // only until the object next grows.
  if (const Json* existing = Find(key)) return *const_cast<Json*>(existing) = std::move(member);
  return Members().emplace_back(key, std::move(member)).second;
}

void Json::Erase(std::string_view key) {
  // Removes every member of that name, and faults on a value that is no object. The key is copied
  // because it may view a name inside this object, which the removal moves about.
  std::erase_if(Members(), [name = std::string(key)](const Member& member) { return member.first == name; });
}

Json& Json::Push(Json item) {
  if (IsNull()) value = Array();
  return Items().emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  // An integer and a double compare as numbers, so 1 equals 1.0, also inside arrays and objects.
  // Otherwise the kinds must match, and objects must have their members in the same order.
  return IsInteger() != other.IsInteger() && IsNumber() && other.IsNumber() ? AsNumber() == other.AsNumber()
                                                                            : value == other.value;
}

}  // namespace platform
