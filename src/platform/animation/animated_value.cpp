/*
 * Reads and writes one number that clips drive: a float field, or one axis of a node's position,
 * angles or scale. Get and Set first look for a change made by others, which becomes the new rest
 * value that relative modes build on.
 */
#include "platform/animation/animated_value.h"

namespace platform {
namespace {

using Kind = AnimatedValue::Kind;

bool IsAngle(Kind kind) { return kind >= Kind::AngleX && kind <= Kind::Angle; }
// The kinds come in threes in axis order: AngleY is 4, and 4 % 3 gives 1, the y axis.
int AxisOf(Kind kind) { return static_cast<int>(kind) % 3; }

Vec3 VectorOf(const Node& node, Kind kind) {
  if (IsAngle(kind)) return node.LocalRotation().Angles();
  return kind <= Kind::Z ? node.LocalPosition() : node.LocalScale();
}

}  // namespace

float AnimatedValue::Get(Mode mode) {
  NoticeOutsideChange();
  // A rest of 0 has no ratio, so the neutral factor 1 is returned.
  if (mode == Mode::Multiply) return rest == 0 ? 1 : value / rest;
  return mode == Mode::Add ? value - rest : value;
}

void AnimatedValue::Set(Mode mode, float keyed) {
  if (!owner) return;
  NoticeOutsideChange();
  // With a rest of 2, a keyed 3 writes 5 in Add and 6 in Multiply. In Absolute it writes 3, which
  // also becomes the rest.
  if (mode == Mode::Absolute) rest = keyed;
  value = mode == Mode::Add ? rest + keyed : mode == Mode::Multiply ? rest * keyed : keyed;
  Write(value);
  // Keeps what the owner reports, not what was written: an angle may come back in another form,
  // which would look like an outside change.
  readBack = Read();
}

void AnimatedValue::NoticeOutsideChange() {
  // A layout that stores a position its own way hands it back a little rounded.
  constexpr float kRounding = 1e-3f;
  const float now = Read();
  if (readBack && std::abs(now - *readBack) <= kRounding) return;
  rest = value = IsAngle(kind) ? DeltaAngle(0, now) : now;
  readBack = now;
}

float AnimatedValue::Read() const { return field ? *field : VectorOf(static_cast<Node&>(*owner), kind)[AxisOf(kind)]; }

void AnimatedValue::Write(float number) const {
  if (field) {
    *field = number;
    return;
  }
  Node& node = static_cast<Node&>(*owner);
  Vec3 vector = VectorOf(node, kind);
  vector[AxisOf(kind)] = number;
  if (IsAngle(kind)) {
    node.SetLocalRotation(Rotation::Euler(vector));
  } else if (kind <= Kind::Z) {
    node.SetLocalPosition(vector);
  } else {
    node.SetLocalScale(vector);
  }
}

}  // namespace platform
