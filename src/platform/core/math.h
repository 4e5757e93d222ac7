// Vectors, colours, rotations and rectangles. Everything is 32-bit float, y grows upward and angles are degrees,
// counter-clockwise.
#pragma once

#include "platform/core/standard.h"

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2 * kPi;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Limits `value`; with an inverted range the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
/// Limits to 0..1. Not-a-number, as from dividing by a zero duration, counts as 1.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value < 1 ? value : 1; }
/// +1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
/// Blends with `t` limited to 0..1, and lands exactly on `to`.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "blend floats: write 0.f");
  return t < 1 ? LerpUnclamped<T>(from, to, Clamp01(t)) : to;
}
/// Where `value` lies between the two, limited to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for float rounding.
bool Approximately(float a, float b);
/// Closer than 0.00001.
bool Approximately(Vec3 a, Vec3 b);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Rounds halves to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

template <class V>
float SqrLength(const V& vector) {
  return glm::dot(vector, vector);
}
template <class V>
float Distance(const V& a, const std::type_identity_t<V>& b) {
  return glm::length(a - b);
}
/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}
/// The angle from the x axis, in (-180, 180].
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
/// A point of the quadratic curve from `from` to `to` that is pulled towards `middle`.
template <class V>
V QuadraticBezier(const V& from, const V& middle, const V& to, float t) {
  return Lerp(Lerp(from, middle, t), Lerp(middle, to, t), t);
}

/// Components run from 0 to 1; larger ones draw as 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

/// An orientation, kept as angles about z, then x, then y, so that a z angle reads back as it was set.
class Rotation {
 public:
  Rotation() = default;
  static Rotation Z(float degrees) { return Euler({0, 0, degrees}); }
  static Rotation Euler(Vec3 degrees);

  /// Each in [0, 360).
  Vec3 Angles() const { return angles; }
  float Angle() const { return angles.z; }
  Rotation Inverse() const;
  glm::mat3 Matrix() const;

  /// `inner` first, then this.
  Rotation operator*(const Rotation& inner) const;
  Vec3 operator*(Vec3 point) const { return Matrix() * point; }
  bool operator==(const Rotation&) const = default;

  /// True when it turns about z alone.
  bool IsFlat() const { return angles.x == 0 && angles.y == 0; }

 private:
  Vec3 angles{0};
};

/// Normalised blend along the shorter arc, `t` limited to 0..1.
Rotation Lerp(const Rotation& from, const Rotation& to, float t);
/// The same at a constant angular speed.
Rotation Slerp(const Rotation& from, const Rotation& to, float t);
/// The smallest turn between two orientations, 0 to 180.
float AngleBetween(const Rotation& a, const Rotation& b);

/// An upright rectangle.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
