#pragma once

#include "game.h"

namespace locks {

class KeypadAnchor;
class KeypadLock;

/// One room's keypad: what content calls its parts, and how it differs.
struct KeypadRow {
  std::string_view lock, wheel, anchor;
  /// Otherwise the anchor keeps the look that its scene gives it.
  bool refreshesAnchor = false;
  /// Nothing refreshes it.
  std::string_view secondAnchor;
};

std::span<const KeypadRow> KeypadRows();

/// The parts of one row that started last. Wheels and anchors reach only those of their own row.
struct KeypadInstances {
  static KeypadInstances& Of(const std::string& row);

  Ref<KeypadLock> lock;
  Ref<KeypadAnchor> anchor, secondAnchor;
};

}  // namespace locks
