#pragma once

#include "platform/scene/type.h"

namespace platform {

/// One number of a node or component that clips drive. It remembers its value at rest, for relative tracks.
class AnimatedValue {
 public:
  enum class Kind { X, Y, Z, AngleX, AngleY, Angle, ScaleX, ScaleY, Field };
  enum class Mode { Absolute, Add, Multiply };

  AnimatedValue(Node& node, Kind kind) : owner(node), kind(kind) {}
  AnimatedValue(Component& component, float& field) : owner(component), kind(Kind::Field), field(&field) {}

  bool IsAlive() const { return bool(owner); }
  bool IsSameAs(const AnimatedValue& other) const {
    return owner == other.owner && kind == other.kind && field == other.field;
  }

  /// The value as a track of that mode would write it.
  float Get(Mode mode);
  void Set(Mode mode, float keyed);
  void ReturnToRest() { Set(Mode::Add, 0); }

 private:
  void NoticeOutsideChange();
  float Read() const;
  void Write(float number) const;

  Ref<Object> owner;
  Kind kind;
  float* field = nullptr;
  float rest = 0;
  float value = 0;                // unlike the node's own angle, this may run past a full turn
  std::optional<float> readBack;  // what the owner showed after the last write
};

}  // namespace platform
