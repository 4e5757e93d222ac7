/*
 * Evaluates keyed curves and reads them from data, as keys or as an easing's name.
 */
#include "platform/animation/curve.h"

#include "platform/animation/timeline.h"

namespace platform {

float Curve::EvaluateFrom(float start, float time) const {
  // With a first linear key of 10 at time 1 and a start of 4, time 0.5 gives 7.
  Key previous{0, start};
  for (const Key& key : keys) {
    if (time < key.time) {
      if (!key.ease) break;
      return LerpUnclamped(previous.value, key.value, Eased(*key.ease, InverseLerp(previous.time, key.time, time)));
    }
    previous = key;
  }
  return previous.value;
}

void Codec<Curve>::Read(Curve& curve, const Reader& reader) {
  if (reader.json.IsString()) {
    curve = Curve({{0, 0}, {1, 1, ReadEasing(reader)}});
    return;
  }
  curve = Keyframes::Read(reader, Ease::Linear).ToCurves<float>(reader).front();
}

}  // namespace platform
