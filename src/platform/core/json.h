#pragma once

#include "platform/core/list.h"

namespace platform {

/// A JSON value whose objects keep their order. Asking for the wrong kind is a fault.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Comments are allowed. Throws a `ContentError` that names `source`.
  static Json Parse(std::string_view text, std::string_view source = "JSON");
  /// For text from outside: nothing when it is malformed or absurdly deep.
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact text.
  std::string Dump() const;

  bool IsNull() const { return value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  /// The member, or null when this is no object or has none of that name.
  const Json* Find(std::string_view key) const;
  /// The member, or a JSON null.
  const Json& operator[](std::string_view key) const;
  /// Replaces or appends a member; a null becomes an object.
  Json& Set(std::string_view key, Json member);
  void Erase(std::string_view key);
  /// Appends an item; a null becomes an array.
  Json& Push(Json item);

  bool operator==(const Json&) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace platform
