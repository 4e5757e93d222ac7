/*
 * Implements the scalar, colour and rotation helpers. Rotations are stored as wrapped angles and
 * become quaternions only for work that leaves the z axis. Turns about z alone take shortcuts in
 * plain angles, which cost less and avoid the rounding of a round trip.
 */
#include "platform/core/math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

template <class V>
V StepTowards(V from, V to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative step, which moves away from `to` and would otherwise
  // divide by zero.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

glm::quat ToQuaternion(const Rotation& rotation) {
  const Vec3 angles = rotation.Angles();
  // The rightmost factor acts first: z, then x, then y. `FromQuaternion` relies on this order.
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

Rotation FromQuaternion(glm::quat quaternion) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(quaternion));
  // Snaps rounding noise to an exact 0, because `IsFlat` compares x and y with 0 exactly.
  const auto degrees = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Degrees(radians); };
  // Rounding can push the entry just past 1, where asin would give not-a-number.
  const float x = std::asin(Clamp(-m[2][1], -1, 1));
  const bool gimbalLocked = std::abs(m[2][1]) > 0.999999f;
  // With x at 90 degrees up or down, y and z turn about the same axis, so the whole turn is given
  // to y.
  if (gimbalLocked) return Rotation::Euler({degrees(x), degrees(std::atan2(-m[0][2], m[0][0])), 0});
  return Rotation::Euler({degrees(x), degrees(std::atan2(m[2][0], m[2][2])), degrees(std::atan2(m[0][1], m[1][1]))});
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value. The tiny floor lets two zeros pass the strict
  // comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // -30 wraps to 330 for a length of 360. A tiny negative value can round up to the length itself,
  // which becomes 0, as does not-a-number.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 gives 20; from 10 to 350 gives 340, hence -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() == 3 ? 1 : 2;
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // A single digit is scaled by 15, so "#f80" has red 1 and green 8/15. Alpha stays 1 unless
    // eight digits are given.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rotation Rotation::Euler(Vec3 degrees) {
  Rotation rotation;
  rotation.angles = {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
  return rotation;
}

Rotation Rotation::Inverse() const {
  return IsFlat() ? Z(-angles.z) : FromQuaternion(glm::conjugate(ToQuaternion(*this)));
}

glm::mat3 Rotation::Matrix() const {
  if (!IsFlat()) return glm::mat3_cast(ToQuaternion(*this));
  if (angles.z == 0) return glm::mat3(1);
  const float cos = std::cos(Radians(angles.z)), sin = std::sin(Radians(angles.z));
  // glm takes the entries column by column.
  return {cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

Rotation Rotation::operator*(const Rotation& inner) const {
  // z is the first turn applied, so an inner turn about z simply adds to it.
  if (inner.IsFlat()) return Euler({angles.x, angles.y, angles.z + inner.angles.z});
  if (*this == Rotation()) return inner;
  return FromQuaternion(ToQuaternion(*this) * ToQuaternion(inner));
}

Rotation Lerp(const Rotation& from, const Rotation& to, float t) {
  if (t <= 0) return from;
  if (!(t < 1)) return to;
  if (from.IsFlat() && to.IsFlat()) {
    const float half = Radians(DeltaAngle(from.Angle(), to.Angle())) / 2;
    // The normalised quaternion blend in closed form: quaternions hold half angles, so the result
    // is doubled. From 0 to 90 at t = 0.25 it gives about 21.6 degrees, where `Slerp` gives 22.5.
    return Rotation::Z(from.Angle() + 2 * Degrees(std::atan2(t * std::sin(half), 1 - t + t * std::cos(half))));
  }
  const glm::quat a = ToQuaternion(from), b = ToQuaternion(to);
  // A quaternion and its negative are the same orientation; the sign picks the one on the shorter
  // arc.
  return FromQuaternion(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Rotation Slerp(const Rotation& from, const Rotation& to, float t) {
  if (t <= 0) return from;
  if (!(t < 1)) return to;
  if (from.IsFlat() && to.IsFlat()) return Rotation::Z(from.Angle() + DeltaAngle(from.Angle(), to.Angle()) * t);
  return FromQuaternion(glm::slerp(ToQuaternion(from), ToQuaternion(to), t));
}

float AngleBetween(const Rotation& a, const Rotation& b) {
  if (a.IsFlat() && b.IsFlat()) return std::abs(DeltaAngle(a.Angle(), b.Angle()));
  // The absolute value again treats both signs as one orientation, and the limit of 1 keeps acos
  // defined after rounding.
  return 2 * Degrees(std::acos(std::min(1.f, std::abs(glm::dot(ToQuaternion(a), ToQuaternion(b))))));
}

}  // namespace platform
