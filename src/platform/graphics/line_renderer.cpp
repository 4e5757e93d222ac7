/*
 * Turns a list of points into a round-ended stroke: `Draw` blends a radius and a colour for each
 * point, puts a disc there, and joins neighbouring discs with a quad. The discs also fill the gaps
 * where two segments meet at an angle.
 */
#include "platform/graphics/line_renderer.h"

#include "platform/graphics/painter.h"

namespace platform {
namespace {

constexpr int kDiscSides = 16;

struct Knot {
  Vec2 center;
  float radius;
  Color color;
};

void DrawDisc(Painter& painter, const Knot& knot) {
  std::array<Vertex, kDiscSides> rim;
  std::array<int, 3 * (kDiscSides - 2)> fan{};
  for (int i = 0; i < kDiscSides; ++i) {
    const float angle = kTau * i / kDiscSides;
    rim[i] = {.position = knot.center + knot.radius * Vec2(std::cos(angle), std::sin(angle)), .color = knot.color};
    // `fan` starts as zeros, so each triangle already begins at corner 0 and just its other two
    // indices are written: `i` = 2 puts corners 1 and 2 in slots 1 and 2.
    if (i >= 2) fan[3 * i - 5] = i - 1, fan[3 * i - 4] = i;
  }
  painter.Triangles(nullptr, rim, fan);
}

void DrawSegment(Painter& painter, const Knot& from, const Knot& to) {
  const Vec2 along = Normalized(to.center - from.center);
  const auto edge = [&](const Knot& knot, float side) {
    return Vertex{.position = knot.center + side * knot.radius * Vec2(-along.y, along.x), .color = knot.color};
  };
  painter.Quad(nullptr, {edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1)});
}

}  // namespace

REGISTER(LineRenderer) {
  type.Base<Renderer>();
  FIELDS(positions, useWorldSpace, startWidth, endWidth, startColor, endColor);
}

void LineRenderer::Draw(Painter& painter) const {
  // With a single point, the division by `Count() - 1` below would be by zero.
  if (positions.Count() < 2) return;
  if (useWorldSpace) painter.UseWorldSpace();
  const auto knot = [&](int index) {
    const float t = static_cast<float>(index) / (positions.Count() - 1);
    return Knot{positions[index], Lerp(startWidth, endWidth, t) / 2, Lerp(startColor, endColor, t)};
  };
  for (int i = 0; i < positions.Count(); ++i) {
    DrawDisc(painter, knot(i));
    if (i > 0) DrawSegment(painter, knot(i - 1), knot(i));
  }
}

}  // namespace platform
