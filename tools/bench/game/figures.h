// What the benchmark's modes share of their arithmetic.
#pragma once

#include <algorithm>
#include <vector>

namespace drive {

/// The middle value, or 0 for none.
inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace drive
