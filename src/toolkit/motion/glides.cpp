/*
 * Builds the timed moves, turns and scalings on one template, which reads a start value and blends
 * from it to the target; the public functions mostly just choose the getter and setter.
 * `TweenLocal` has a loop of its own.
 */
#include "toolkit/motion/glides.h"

namespace toolkit {
namespace {

template <auto Read, auto Write, class Value>
Routine Blend(Ref<Node> node, Value to, float seconds) {
  const Value from = std::invoke(Read, *node);
  // The step may hold references to `from` and `to`, since this routine's frame keeps them until
  // the blend is over.
  co_await Over(seconds, [&](float t) { std::invoke(Write, *node, Lerp(from, to, t)); });
}

}  // namespace

Routine Glide(Ref<Node> node, Vec3 worldPosition, float seconds) {
  return Blend<&Node::Position, &Node::SetPosition>(node, worldPosition, seconds);
}

Routine GlideLocal(Ref<Node> node, Vec3 localPosition, float seconds) {
  return Blend<&Node::LocalPosition, &Node::SetLocalPosition>(node, localPosition, seconds);
}

Routine Turn(Ref<Node> node, Rotation worldRotation, float seconds) {
  return Blend<&Node::WorldRotation, &Node::SetWorldRotation>(node, worldRotation, seconds);
}

Routine TurnLocal(Ref<Node> node, Rotation localRotation, float seconds) {
  return Blend<&Node::LocalRotation, &Node::SetLocalRotation>(node, localRotation, seconds);
}

Routine ScaleTo(Ref<Node> node, Vec3 localScale, float seconds) {
  return Blend<&Node::LocalScale, &Node::SetLocalScale>(node, localScale, seconds);
}

Routine TweenLocal(Ref<Node> node, Vec3 endPosition, float duration) {
  const Vec3 start = node->LocalPosition();
  // With a duration of 1 and frames of 0.25, the shares are 0, 0.25, 0.5 and 0.75, and the line
  // after the loop sets the end. A duration of 0 skips the loop and its division.
  for (float t = 0; t < duration; t += kDeltaTime) {
    node->SetLocalPosition(Lerp(start, endPosition, t / duration));
    co_await EndOfFrame();
  }
  node->SetLocalPosition(endPosition);
}

}  // namespace toolkit
