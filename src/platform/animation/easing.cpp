/*
 * Maps progress to eased progress. `Eased` deals with the ends and the single curves, then finds
 * the rest by their position in the enum, so the tables must list the families in the order of
 * `Ease`. `InFamily` derives the "out" and "in-out" forms.
 */
#include "platform/animation/easing.h"

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Each family is given by its "in" form; the other two are mirrored from it.
using EaseShape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would give about 0.001 at 0, not 0.
float Expo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float WideBack(float t) { return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot); }
float Elastic(float t) { return -Expo(t) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod); }

// Follows the bounces backwards, from the end. The arcs meet at a height of 0 where `fall` is 1, 2
// and 2.5, and the last returns to 0 at 2.75, where t is 0.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const float fall = (1 - t) * kSpan;
  const auto arc = [fall](float apex, float height) { return height - Quad(fall - apex); };
  if (fall < 1) return arc(0, 1);
  if (fall < 2) return arc(1.5f, 0.25f);
  return fall < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float Spring(float t) {
  const float swing = std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f);
  return (swing + t) * (1 + 1.2f * (1 - t));
}

/// Families are listed in threes: in, out, in-out.
float InFamily(std::span<const EaseShape> families, int index, float t) {
  const EaseShape in = families[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  // Each half runs the whole shape at half height: for `Quad`, 0.25 gives 0.125 and 0.75 gives
  // 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
  static constexpr EaseShape kSmooth[] = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ};
  static constexpr EaseShape kLively[] = {Bounce, Back, Elastic};
  static constexpr EaseShape kWideBack[] = {WideBack};
  if (progress <= 0) return 0;
  // Written as a negation so that NaN ends here too.
  if (!(progress < 1)) return 1;
  if (ease == Ease::Linear) return progress;
  if (ease == Ease::Spring) return Spring(progress);
  if (ease == Ease::EaseInOutBack) return InFamily(kWideBack, 2, progress);
  const int index = static_cast<int>(ease);
  if (ease < Ease::Linear) return InFamily(kSmooth, index, progress);
  // `EaseOutBack` is 4 places after `EaseInBounce`: family 1, `Back`, in its "out" form.
  return InFamily(kLively, index - static_cast<int>(Ease::EaseInBounce), progress);
}

}  // namespace platform
