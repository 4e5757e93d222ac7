// The member names of any `enum class`, with nothing to declare.
#pragma once

#include "platform/core/list.h"

namespace platform {

/// Members are known from -1 up to this value. Specialise it beside an enumeration that goes higher.
template <class E>
inline constexpr int kEnumLimit = 126;

/// The members of one enumeration, in order of value.
class EnumTable {
 public:
  struct Member {
    int value;
    std::string name;
  };

  /// `signature` spells out the values from -1 on, as the compiler prints template arguments.
  explicit EnumTable(std::string_view signature);

  /// The member's name, or the number for a value that has none.
  std::string Name(int value) const;
  std::optional<int> Parse(std::string_view name) const;
  bool Has(int value) const;

  List<Member> members;
};

namespace detail {
template <auto... Values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}
template <class E, int... I>
const char* SpellAll(std::integer_sequence<int, I...>) {
  return Spell<static_cast<E>(I - 1)...>();
}
}  // namespace detail

template <class E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(detail::SpellAll<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>()));
  return table;
}

template <class E>
std::string EnumName(E value) {
  return EnumTableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  if (const auto value = EnumTableOf<E>().Parse(name)) return static_cast<E>(*value);
  return std::nullopt;
}

template <class E>
List<E> EnumValues() {
  List<E> values;
  for (const auto& member : EnumTableOf<E>().members) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace platform
