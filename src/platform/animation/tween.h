// Tweens: timed changes that code starts and forgets, or awaits.
//
//     TweenMove(token, slot->Position(), moveTime).SetEase(Ease::Linear).OnComplete([this] { WinCheck(); });
//     co_await TweenScale(key, 1.5f, 0.2f);
//
// A tween starts from the value it finds at its first step, runs while its node is inactive and ends with its target.
// It calls back even at duration 0, and never inside the call that makes it.
#pragma once

#include "platform/animation/curve.h"

namespace platform {

/// Names a tween. A stale or empty handle is harmless.
class Tween {
 public:
  struct State;
  /// Takes the eased progress, which may overshoot 0..1.
  using Step = std::function<void(float)>;

  Tween() = default;
  /// `begin` runs at the first step, to note the start value.
  Tween(Ref<Object> target, float seconds, std::function<Step()> begin);

  /// An `Ease` or a curve from 0 to 1. The default is `Ease::EaseOutQuad`.
  Tween SetEase(Curve ease) const;
  Tween OnComplete(std::function<void()> callback) const;
  /// Repeats it until it is killed.
  Tween Loop() const;

  /// Runs a new tween after what this one holds, as a part of it.
  Tween Append(Tween next) const;
  Tween AppendPause(float seconds) const;
  Tween AppendCall(std::function<void()> callback) const;

  bool IsRunning() const;
  /// Stops it where it is, without calling back.
  void Kill() const;
  /// Jumps to its end and calls back.
  void Complete() const;

  /// Waits until it has ended; finishing the routine at once completes it.
  Until operator co_await() const;

 private:
  std::weak_ptr<State> state;
};

Tween TweenMove(Ref<Node> node, Vec3 worldPosition, float seconds);
Tween TweenLocalMove(Ref<Node> node, Vec3 localPosition, float seconds);
/// These two turn the shorter way.
Tween TweenRotation(Ref<Node> node, Rotation worldRotation, float seconds);
Tween TweenLocalRotation(Ref<Node> node, Rotation localRotation, float seconds);
/// Turns by an angle about z, however large.
Tween TweenTurn(Ref<Node> node, float degrees, float seconds);
Tween TweenScale(Ref<Node> node, Vec3 localScale, float seconds);
inline Tween TweenScale(Ref<Node> node, float scale, float seconds) { return TweenScale(node, Vec3(scale), seconds); }

/// Blends a member of `owner`.
template <class T>
Tween TweenField(Ref<Object> owner, T& field, T to, float seconds) {
  return Tween(owner, seconds, [&field, to]() -> Tween::Step {
    return [&field, from = field, to](float t) { field = t == 1 ? to : LerpUnclamped(from, to, t); };
  });
}
/// These two take any component with a `color`.
template <class T>
Tween TweenColor(Ref<T> picture, Color color, float seconds) {
  return TweenField(picture, picture->color, color, seconds);
}
template <class T>
Tween TweenFade(Ref<T> picture, float alpha, float seconds) {
  return TweenField(picture, picture->color.a, alpha, seconds);
}

/// An empty tween to append others to.
Tween TweenSequence(Ref<Object> target);

/// Every tween that was made for `target`.
void KillTweens(Ref<Object> target);
void CompleteTweens(Ref<Object> target);

/// For the loop.
void AdvanceTweens();

}  // namespace platform
