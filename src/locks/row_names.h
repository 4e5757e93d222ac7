// Each room's lock is a row of a table, known by the class name of its controller. Content names a part of a lock by
// the row's own name for it, `"Location_34_01_KeypadVA": {}`, or as `"KeypadAnchor": {"row": "Location_34_01_Keypad"}`.
#pragma once

#include "game.h"

namespace locks {

/// Lets content say `name` for a `Part` of that row. A row that lacks the part has no name for it.
template <class Part>
void RegisterRowName(std::string_view name, std::string_view row, std::function<void(Part&)> adjust = {}) {
  if (name.empty()) return;
  RegisterVariant(std::string(name), typeid(Part), [row, adjust] {
    auto part = std::make_unique<Part>();
    part->row = row;
    if (adjust) adjust(*part);
    return part;
  });
}

/// Null when the table has no such lock.
template <class Row>
const Row* FindRow(std::span<const Row> table, std::string_view lock) {
  const auto found = std::ranges::find(table, lock, &Row::lock);
  return found == table.end() ? nullptr : &*found;
}

template <class Part, class Row>
void RequireRow(Type<Part>& type, std::span<const Row> table) {
  type.Require("row must be the class name of a room's lock of this kind",
               [table](const Part& part) { return FindRow(table, part.row) != nullptr; });
}

}  // namespace locks
