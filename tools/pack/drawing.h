#pragma once

#include <array>

#include "pack/common.h"

namespace pack {

class Cache;
class Output;

using Point = std::array<double, 2>;

/// A sprite or marker of an SVG, in world units from the SVG's origin, y upward.
struct Shape {
  std::string id;
  bool isSprite = false, isSpare = false;
  int order = 0;
  Point at{}, center{}, size{};
  std::vector<Point> points;  // of a polygon or polyline
};

/// What documents can know of an SVG.
struct Drawing {
  const Shape* Find(std::string_view id) const;

  std::vector<Shape> shapes;  // in drawing order
};

/// Writes the atlas pages of an SVG and their index, `path` + ".json".
Drawing PackDrawing(const std::string& path, const std::string& svg, const Cache& cache, Output& output);

}  // namespace pack
