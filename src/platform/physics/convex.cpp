/*
 * Does the geometry behind the colliders: bounds, transforms and overlap of rounded convex shapes,
 * and the cutting of polygons into triangles. Overlap compares boxes first and leaves the exact
 * distance to Box2D. Triangulation makes the outline counter-clockwise, then cuts off one corner
 * at a time, so the tests on corners may rely on that winding.
 */
#include "platform/physics/convex.h"

#include <box2d/b2_distance.h>

namespace platform {
namespace {

/// The gap that rounding may leave between shapes that touch, as a fraction of their size.
constexpr float kTouchingGap = 1e-6f;

/// Positive when a, b, c turn counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsClockwise(const List<Vec2>& outline) {
  float area = 0;
  // The signed triangles fanned out from the first corner add up to twice the area. Those of a
  // concave part cancel out, so the sign holds for such outlines too.
  for (int i = 2; i < outline.Count(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  return area < 0;
}

Convex CornerAt(const List<Vec2>& outline, int index) {
  // Adding `count` keeps the index from going negative: the corner before 0 in an outline of 5 is
  // (0 + 4) % 5 = 4.
  const int count = outline.Count();
  return {{outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]}, 3};
}

/// Whether the corner of a counter-clockwise outline can be cut off.
bool IsEar(const Convex& corner, const List<Vec2>& outline) {
  const Vec2 a = corner.corners[0], b = corner.corners[1], c = corner.corners[2];
  // A straight corner may go, as it covers no area; one that turns inwards may not.
  if (Turn(a, b, c) <= 0) return Turn(a, b, c) == 0;
  return !outline.Any([&](Vec2 p) {
    // Points are compared by position, so a repeat of one of the three corners does not block the
    // cut. Another point on the triangle's edge does.
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

// The proxy keeps a pointer to `corners`, not a copy, so the array has to outlive the distance
// query.
void Describe(const Convex& shape, b2DistanceProxy& proxy, std::array<b2Vec2, 4>& corners) {
  for (int i = 0; i < shape.count; ++i) corners[i].Set(shape.corners[i].x, shape.corners[i].y);
  proxy.Set(corners.data(), shape.count, shape.radius);
}

}  // namespace

Rect Convex::Bounds() const {
  // Needs at least one corner; the radius widens the box on all sides at the end.
  Rect bounds{corners[0], corners[0]};
  for (int i = 1; i < count; ++i) bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
  return {bounds.min - radius, bounds.max + radius};
}

Convex Convex::Transformed(const Mat4& matrix) const {
  Convex moved = *this;
  for (int i = 0; i < count; ++i) moved.corners[i] = matrix * Vec4(corners[i], 0, 1);
  // The lengths of the first two columns are the scales along x and y: under a scale of (2, 3), a
  // radius of 0.5 becomes 1.5.
  moved.radius *= std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
  return moved;
}

bool Convex::Overlaps(const Convex& other) const {
  const Rect bounds = Bounds(), otherBounds = other.Bounds();
  if (!bounds.Overlaps(otherBounds)) return false;

  std::array<b2Vec2, 4> cornersA, cornersB;
  b2DistanceInput input;
  Describe(*this, input.proxyA, cornersA);
  Describe(other, input.proxyB, cornersB);
  // Both shapes must already be in the same space, so neither is moved here.
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  // Box2D reads the cache's count, which must be zero for a first query.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // The allowance grows with the shapes: a combined size of length 9 allows a gap of 1e-5. The
  // added 1 keeps it from shrinking to nothing for tiny ones.
  return output.distance <= kTouchingGap * (1 + glm::length(bounds.Size() + otherBounds.Size()));
}

List<Convex> Triangulate(List<Vec2> outline) {
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  List<Convex> triangles;
  while (outline.Count() >= 3) {
    int ear = 0;
    while (ear < outline.Count() && !IsEar(CornerAt(outline, ear), outline)) ++ear;
    // With no corner left to cut, the triangles made so far are dropped as well, so a caller gets
    // a whole filling or none.
    if (ear == outline.Count()) return {};
    const Convex corner = CornerAt(outline, ear);
    // A straight corner leaves the outline without adding a triangle. Each pass removes one
    // corner, so the loop ends: a square gives two triangles.
    if (Turn(corner.corners[0], corner.corners[1], corner.corners[2]) > 0) triangles.push_back(corner);
    outline.RemoveAt(ear);
  }
  return triangles;
}

}  // namespace platform
