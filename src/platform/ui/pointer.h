// Touches on the interface. One finger at a time works it; the room's input sees the same touches.
#pragma once

#include "platform/scene/component.h"

namespace platform {

struct PointerEvent {
  /// Pixels of the screen, or of the texture that the canvas is drawn to.
  Vec2 position{0};
  /// The same point in the world, through the canvas's camera.
  Vec2 world{0};
};

/// Inherit this beside `Component`. The node's `UiRect` then takes touches, and so do touches on the nodes below it
/// that nothing nearer listens to.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the finger is lifted.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the finger is still on the node and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// A drag has begun, so no click will come. The up still does.
  virtual void OnPointerDragged() {}

 protected:
  ~PointerListener() = default;
};

/// The same for drags. They go to the nearest such node, also when one below it took the press.
class DragListener {
 public:
  /// The finger came down; it may or may not move.
  virtual void OnDragPossible() {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

/// Keeps touches on its rectangle from what is drawn behind it. Pictures and texts alone let them through.
class TouchBlocker final : public Component {
 public:
  static void Describe(Type<TouchBlocker>& type);
};

/// The front-most interface node that takes a touch at that point of the screen.
Ref<Node> HitTest(Vec2 screenPoint);
/// Where the middle of an interface node is on the screen; nothing for a node on no canvas.
std::optional<Vec2> ScreenPointOf(const Node& node);

/// For the loop: hands this tick's touches to the listeners.
void DeliverPointerEvents();

}  // namespace platform
