/*
 * Builds a table of enumeration members by cutting their names out of a compiler-printed
 * signature, then answers look-ups by a linear search of it.
 */
#include "platform/core/enum.h"

#include "platform/core/strings.h"

namespace platform {

// The signature ends "[Values = <(shop::Size)-1, shop::Size::Small, shop::Size::Large, (shop::Size)2>]".
EnumTable::EnumTable(std::string_view signature) {
  constexpr std::string_view kOpening = "= <";
  signature.remove_prefix(signature.find(kOpening) + kOpening.size());
  int value = -1;
  for (const std::string& spelled : Split(signature.substr(0, signature.rfind('>')), ',')) {
    const std::string name(Trim(spelled.substr(spelled.find_last_of(":)") + 1)));
    // What is left of "(shop::Size)2" is the number 2, so that value has no member; counting goes
    // on regardless, which keeps later names on their own values.
    if (!ParseInt(name)) members.push_back({value, name});
    ++value;
  }
}

std::string EnumTable::Name(int value) const {
  const Member* found = members.Find([=](const Member& member) { return member.value == value; });
  return found ? found->name : std::to_string(value);
}

// Takes names only: the digits that `Name` gives for an unnamed value are not read back.
std::optional<int> EnumTable::Parse(std::string_view name) const {
  const Member* found = members.Find([=](const Member& member) { return member.name == name; });
  return found ? std::optional(found->value) : std::nullopt;
}

bool EnumTable::Has(int value) const {
  return members.Any([=](const Member& member) { return member.value == value; });
}

}  // namespace platform
