/*
 * Turns the pointer's position and button state into enter, down, up and exit messages for the
 * node a point cast finds, keeping the hovered and the pressed node between calls to tell a change
 * from a repeat.
 */
#include "platform/core/static.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/listeners.h"
#include "platform/physics/physics.h"

namespace platform {
namespace {

struct Pointer {
  Ref<Node> over, pressed;
};

Static<Pointer> pointer;

void Tell(Ref<Node> node, void (TouchListener::*message)()) {
  TellListeners<TouchListener>(node, std::mem_fn(message));
}

void MoveOver(Ref<Node> node) {
  if (node == pointer->over) return;
  Tell(std::exchange(pointer->over, node), &TouchListener::OnTouchExit);
  Tell(node, &TouchListener::OnTouchEnter);
}

}  // namespace

void Physics::ReportTouches() {
  const Ref<Camera> camera = Input::Touches().empty() ? nullptr : Camera::Main();
  if (!camera) return;

  MoveOver(PointCast(camera->ScreenToWorld(Input::PointerPosition())).node);
  if (Input::PointerDown()) Tell(pointer->pressed = pointer->over, &TouchListener::OnTouchDown);
  if (Input::PointerUp()) {
    Tell(std::exchange(pointer->pressed, nullptr), &TouchListener::OnTouchUp);
    // Exit goes out after up, because a lifted finger hovers over nothing.
    MoveOver(nullptr);
  }
}

}  // namespace platform
