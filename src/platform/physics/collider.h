// The shapes that touches hit and that meet each other. Nothing is simulated.
#pragma once

#include "platform/physics/convex.h"
#include "platform/scene/component.h"

namespace platform {

/// A shape in its node's own space. It counts while it is enabled on an active node, and not scaled to nothing.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  Vec2 center{0};
  bool isTrigger = false;

  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider& other) const;
  /// The upright box around it in the world, as it stands now, whether or not it is enabled.
  Rect Bounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The shape, around (0, 0); valid until the next call.
  virtual std::span<const Convex> Pieces() const = 0;

 private:
  /// From the space of the pieces to the world.
  Mat4 Placement() const;
};

/// A collider that is one convex piece.
class ConvexCollider : public Collider {
 private:
  virtual Convex Shape() const = 0;
  std::span<const Convex> Pieces() const final { return {&(piece = Shape()), 1}; }

  mutable Convex piece;
};

class BoxCollider final : public ConvexCollider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Vec2 size{1};

 private:
  Convex Shape() const override;
};

class CircleCollider final : public ConvexCollider {
 public:
  static void Describe(Type<CircleCollider>& type);
  float radius = 0.5f;

 private:
  Convex Shape() const override;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public ConvexCollider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  Vec2 size{0.5f, 1};

 private:
  Convex Shape() const override;
};

/// Any outline that does not cross itself.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);
  List<Vec2> points;

 private:
  std::span<const Convex> Pieces() const override;

  mutable List<Vec2> triangulated;  // the points that `triangles` were made from
  mutable List<Convex> triangles;
};

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets its node's solid colliders report collisions. It moves nothing, and its type is only stored.
class Body final : public Component {
 public:
  static void Describe(Type<Body>& type);
  BodyType bodyType = BodyType::Dynamic;
};

}  // namespace platform
