#pragma once

#include "platform/core/list.h"
#include "platform/core/math.h"

namespace platform {

/// All points within `radius` of the hull of a few corners: a circle has one, a capsule two, a box four.
struct Convex {
  std::array<Vec2, 4> corners;
  int count = 0;
  float radius = 0;

  Rect Bounds() const;
  /// A circle stays one, and grows with the larger scale.
  Convex Transformed(const Mat4& matrix) const;
  /// Touching counts.
  bool Overlaps(const Convex& other) const;
};

/// The triangles that fill a polygon of either winding; none if its outline cannot be filled.
List<Convex> Triangulate(List<Vec2> outline);

}  // namespace platform
