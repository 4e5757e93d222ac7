#pragma once

#include "game.h"
#include "platform/physics/physics.h"

namespace room {

/// The base of every puzzle. While enabled it hears every touch in the room, whatever is under the finger, and every
/// skip. Positions are screen pixels. Overrides of `OnEnable` and `OnDisable` call these first.
class MiniGameInputController : public Component {
 public:
  static void Describe(Type<MiniGameInputController>& type);

  /// Raised by the base `Pressed`, with the node that was hit, if any. The button hint follows it.
  static inline Static<Event<Ref<Node>>> pressedEvent;

  virtual void Pressed(Vec3 position, const Hit& hitObject);
  virtual void Holding(Vec3 /*position*/) {}
  virtual void Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*releasedObject*/) {}
  virtual void MiniGameSkipped(const std::string& /*miniGameId*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RegisterLate();
};

}  // namespace room
