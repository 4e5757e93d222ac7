#pragma once

#include "platform/core/list.h"

namespace platform {

/// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
 public:
  static void Seed(uint64_t seed);

  /// From `low` up to but not including `high`; `low` when they are equal.
  static int Range(int low, int high);
  /// From `low` to `high`.
  static float Range(float low, float high);
  /// From 0 to 1.
  static float Value();

  template <class T>
  static const T& Pick(const List<T>& items) {
    return items[Range(0, items.Count())];
  }
  template <class T>
  static void Shuffle(List<T>& items) {
    for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
};

}  // namespace platform
