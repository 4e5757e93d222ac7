#pragma once

#include "platform/animation/easing.h"
#include "platform/scene/codec.h"

namespace platform {

/// A number that changes over time, by keys. As a field it is keys, values spread from 0 to 1, or an easing's name.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<Ease> ease = Ease::Linear;  // how the value gets here; with none it jumps
  };

  /// From (0, 0) to (1, 1).
  Curve(Ease ease = Ease::Linear) : keys{{0, 0}, {1, 1, ease}} {}
  /// One key at least, in order of time.
  explicit Curve(List<Key> keys) : keys(std::move(keys)) {}

  /// Beyond its keys the curve is level.
  float Evaluate(float time) const { return EvaluateFrom(keys.front().value, time); }
  /// The same, but a curve whose first key comes later has the value `start` at time 0.
  float EvaluateFrom(float start, float time) const;

 private:
  List<Key> keys;
};

template <>
struct Codec<Curve> {
  static void Read(Curve& curve, const Reader& reader);
};

}  // namespace platform
