/*
 * Places collider shapes in the world and answers what they contain, what they overlap and how far
 * they reach. Subclasses give convex pieces in their own space, `Placement` carries these into the
 * world, and `Convex` does the geometry. A collider joins `Physics` when enabled and leaves it
 * when disabled, but the questions here can be asked of it at other times too.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

constexpr float kLeastAreaScale = 1e-12f;

bool IsFlattened(const Mat4& placement) {
  // The negated comparison also catches a determinant that is not a number. A scale of 0.001 both
  // ways gives 1e-6 and passes; 1e-7 both ways gives 1e-14 and counts as flattened.
  return !(std::abs(glm::determinant(glm::mat2(placement))) > kLeastAreaScale);
}

}  // namespace

REGISTER(Collider) { FIELDS(center, isTrigger); }

REGISTER(BoxCollider) {
  type.Base<Collider>();
  FIELDS(size);
  type.Require("size must not be negative", [](const BoxCollider& box) { return box.size.x >= 0 && box.size.y >= 0; });
}

REGISTER(CircleCollider) {
  type.Base<Collider>();
  FIELDS(radius);
  type.Require("radius must be positive", [](const CircleCollider& circle) { return circle.radius > 0; });
}

REGISTER(CapsuleCollider) {
  type.Base<Collider>();
  FIELDS(size);
  type.Require("size must be positive", [](const CapsuleCollider& pill) { return pill.size.x > 0 && pill.size.y > 0; });
}

REGISTER(PolygonCollider) {
  type.Base<Collider>();
  FIELDS(points);
  // An outline that cannot be triangulated yields no pieces, which is what this detects.
  type.Require("points must outline an area", [](const PolygonCollider& shape) { return !shape.Pieces().empty(); });
}

REGISTER(Body) { FIELDS(bodyType); }

void Collider::OnEnable() { Physics::Add(*this); }
void Collider::OnDisable() { Physics::Remove(*this); }

Mat4 Collider::Placement() const {
  Mat4 placement = node().WorldMatrix();
  // Only the translation changes, and the center goes through the node's own rotation and scale: a
  // node at (10, 0) scaled by 2 with center (1, 0) puts the shape at (12, 0).
  placement[3] = placement * Vec4(center, 0, 1);
  return placement;
}

bool Collider::Contains(Vec2 worldPoint) const {
  const Mat4 placement = Placement();
  if (IsFlattened(placement)) return false;
  // The point is brought into the shape's space, as a convex of one corner and no radius. The
  // inverse needs a matrix that is not flattened, hence the check before it.
  const Convex point{{glm::inverse(glm::mat2(placement)) * (worldPoint - Vec2(placement[3]))}, 1};
  return std::ranges::any_of(Pieces(), [&](const Convex& piece) { return piece.Overlaps(point); });
}

bool Collider::Overlaps(const Collider& other) const {
  const Mat4 placement = Placement(), otherPlacement = other.Placement();
  if (IsFlattened(placement) || IsFlattened(otherPlacement)) return false;
  for (const Convex& piece : Pieces()) {
    const Convex placed = piece.Transformed(placement);
    for (const Convex& otherPiece : other.Pieces()) {
      if (placed.Overlaps(otherPiece.Transformed(otherPlacement))) return true;
    }
  }
  return false;
}

Rect Collider::Bounds() const {
  const Mat4 placement = Placement();
  std::optional<Rect> all;
  for (const Convex& piece : Pieces()) {
    const Rect one = piece.Transformed(placement).Bounds();
    all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
  }
  // Without pieces the box is empty, but still sits at the collider's position.
  return all.value_or(Rect::Centered(placement[3], Vec2(0)));
}

Convex BoxCollider::Shape() const {
  const Vec2 half = size * 0.5f;
  return {{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, 4};
}

Convex CircleCollider::Shape() const { return {{Vec2(0)}, 1, radius}; }

Convex CapsuleCollider::Shape() const {
  // The radius is taken off both half sizes, which leaves the line between the two round ends. A
  // size of (0.5, 1) gives radius 0.25 and ends at (0, -0.25) and (0, 0.25); a square size puts
  // both ends at the middle, which makes a circle.
  const float radius = std::min(size.x, size.y) * 0.5f;
  const Vec2 end = size * 0.5f - radius;
  return {{-end, end}, 2, radius};
}

std::span<const Convex> PolygonCollider::Pieces() const {
  // `points` is public and can change unannounced, so the whole list is compared at each call, and
  // triangulated again only when it differs.
  if (triangulated != points) {
    triangulated = points;
    triangles = Triangulate(points);
  }
  return triangles;
}

}  // namespace platform
