/*
 * Runs timed changes tick by tick. The list `tweens` holds each new `State`, while a `Tween` is a
 * weak handle whose calls have no effect once the state is gone. `AdvanceTweens` gives each outer
 * tween one tick; `Run` spends it through `Advance`, first on the tween's own step and then on its
 * parts, and deals with looping and the final callback. `Append` passes a tween to a new owner,
 * which drives it from then on.
 */
#include "platform/animation/tween.h"

#include "platform/animation/timeline.h"
#include "platform/core/motion.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {

/// Its own change first, then each appended part in turn.
struct Tween::State {
  bool IsRunning() const { return !killed && target; }

  /// Uses up as much of `seconds` as it can. True when it has come to its end.
  bool Advance(float& seconds) {
    if (!ownDone && !AdvanceOwn(seconds)) return false;
    // With 0.010 s to go in its own change, a tick of 0.016 s leaves 0.006 s for the first part,
    // so a chain loses no time at its joints.
    for (; nextPart < parts.Count() && IsRunning(); ++nextPart) {
      // Copies the pointer, because a callback may append to `parts` while this one runs.
      const std::shared_ptr<State> part = parts[nextPart];
      if (!part->IsRunning()) continue;
      if (!part->Advance(seconds)) return false;
      // A finished part is not marked killed, so a looping owner can play it again.
      part->CallBack();
    }
    // A callback may have killed this tween; false then keeps `Run` from calling back.
    return IsRunning();
  }

  bool AdvanceOwn(float& seconds) {
    const float used = std::min(seconds, std::max(duration - elapsed, 0.f));
    elapsed += used;
    seconds -= used;
    ownDone = elapsed + kTimeTolerance >= duration;
    // `begin` is emptied before the call and `Rewind` does not restore it, so each round of a loop
    // starts from the same noted value.
    if (begin) step = std::exchange(begin, {})();
    // Passing exactly 1 at the end also avoids dividing by a `duration` of 0.
    if (step) step(ease.Evaluate(ownDone ? 1 : elapsed / duration));
    return ownDone;
  }

  void Run(float seconds) {
    if (!IsRunning() || !Advance(seconds)) return;
    if (loops) {
      Rewind();
      // The rest of the tick goes into one more round at most, so a loop of duration 0 cannot spin
      // forever.
      if (seconds > kTimeTolerance && Advance(seconds)) Rewind();
    } else {
      // Set first, so that the callback finds the tween ended and cannot complete it again.
      killed = true;
      CallBack();
    }
  }

  void Complete() {
    // Looping must be off, or `Run` would rewind instead of ending. Infinity stays infinite
    // whatever is subtracted, so it carries through all the parts.
    loops = false;
    Run(std::numeric_limits<float>::infinity());
  }

  void Rewind() {
    elapsed = 0;
    ownDone = false;
    nextPart = 0;
    for (const auto& part : parts) part->Rewind();
  }

  void CallBack() const {
    // Calls a copy, since the callback may replace `onComplete` while it runs.
    if (onComplete) Guarded(nullptr, std::function(onComplete));
  }

  // The constructor fills the first three fields by position, so they must keep this order.
  Ref<Object> target;
  float duration = 0;
  std::function<Step()> begin;
  Step step;
  Curve ease = Ease::EaseOutQuad;
  std::function<void()> onComplete;
  List<std::shared_ptr<State>> parts;
  float elapsed = 0;
  int nextPart = 0;
  bool ownDone = false, loops = false, killed = false, isPart = false;
};

namespace {

Static<List<std::shared_ptr<Tween::State>>> tweens;

/// Tweens made during the walk are left for the next one.
template <class F>
void ForEachTween(F visit) {
  // A visit may add tweens and so move the list's storage, hence the index and the copied pointer.
  for (int i = 0, count = tweens->Count(); i < count; ++i) {
    const std::shared_ptr<Tween::State> tween = (*tweens)[i];
    if (!tween->isPart) visit(*tween);
  }
}

Rotation Turned(const Rotation& from, const Rotation& to, float t) {
  if (t == 1) return to;
  if (!from.IsFlat() || !to.IsFlat()) return Slerp(from, to, t);
  // From 350 to 10 degrees the difference is 20, so halfway is 360 and not 180.
  return Rotation::Z(from.Angle() + DeltaAngle(from.Angle(), to.Angle()) * t);
}

Vec3 Moved(Vec3 from, Vec3 to, float t) { return t == 1 ? to : LerpUnclamped(from, to, t); }

template <class Getter, class Setter, class T, class Blend>
Tween TweenNode(Ref<Node> node, Getter get, Setter set, T to, Blend blend, float seconds) {
  return Tween(*node, seconds, [=]() -> Tween::Step {
    // `from` is read at the first step, so a tween appended to another starts where that one left
    // the node.
    return [=, from = T(std::invoke(get, *node))](float t) { std::invoke(set, *node, blend(from, to, t)); };
  });
}

}  // namespace

Tween::Tween(Ref<Object> target, float seconds, std::function<Step()> begin) {
  state = tweens->emplace_back(new State{target, seconds, std::move(begin)});
}

Tween Tween::SetEase(Curve ease) const {
  if (const auto tween = state.lock()) tween->ease = std::move(ease);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto tween = state.lock()) tween->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Loop() const {
  if (const auto tween = state.lock()) tween->loops = true;
  return *this;
}

Tween Tween::Append(Tween next) const {
  const auto tween = state.lock(), part = next.state.lock();
  if (!tween || !part) return *this;
  // Makes `ForEachTween` skip it, or it would advance both by itself and through its owner.
  part->isPart = true;
  tween->parts.push_back(part);
  return *this;
}

Tween Tween::AppendPause(float seconds) const {
  // `IsRunning` also ensures that `lock` does not give null here.
  return IsRunning() ? Append(Tween(state.lock()->target, seconds, {})) : *this;
}

Tween Tween::AppendCall(std::function<void()> callback) const {
  // An empty sequence has duration 0, so it ends and calls back as soon as its turn comes.
  return IsRunning() ? Append(TweenSequence(state.lock()->target).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsRunning() const {
  const auto tween = state.lock();
  return tween && tween->IsRunning();
}

void Tween::Kill() const {
  if (const auto tween = state.lock()) tween->killed = true;
}

void Tween::Complete() const {
  if (const auto tween = state.lock()) tween->Complete();
}

Until Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsRunning(); }, [tween = *this] { tween.Complete(); });
}

Tween TweenMove(Ref<Node> node, Vec3 worldPosition, float seconds) {
  return TweenNode(node, &Node::Position, &Node::SetPosition, worldPosition, Moved, seconds);
}

Tween TweenLocalMove(Ref<Node> node, Vec3 localPosition, float seconds) {
  return TweenNode(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, Moved, seconds);
}

Tween TweenRotation(Ref<Node> node, Rotation worldRotation, float seconds) {
  return TweenNode(node, &Node::WorldRotation, &Node::SetWorldRotation, worldRotation, Turned, seconds);
}

Tween TweenLocalRotation(Ref<Node> node, Rotation localRotation, float seconds) {
  return TweenNode(node, &Node::LocalRotation, &Node::SetLocalRotation, localRotation, Turned, seconds);
}

Tween TweenTurn(Ref<Node> node, float degrees, float seconds) {
  return Tween(*node, seconds, [=]() -> Tween::Step {
    // Each step turns from the start rotation, so 720 degrees makes two full turns, although it
    // ends where it began.
    return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(from * Rotation::Z(degrees * t)); };
  });
}

Tween TweenScale(Ref<Node> node, Vec3 localScale, float seconds) {
  return TweenNode(node, &Node::LocalScale, &Node::SetLocalScale, localScale, Moved, seconds);
}

Tween TweenSequence(Ref<Object> target) { return Tween(target, 0, {}); }

void KillTweens(Ref<Object> target) {
  ForEachTween([&](Tween::State& tween) { tween.killed |= tween.target == target; });
}

void CompleteTweens(Ref<Object> target) {
  ForEachTween([&](Tween::State& tween) {
    if (tween.target == target) tween.Complete();
  });
}

void AdvanceTweens() {
  ForEachTween([](Tween::State& tween) {
    if (tween.IsRunning() && !tween.loops) Motion::Note();
    Guarded(nullptr, [&] { tween.Run(kDeltaTime); });
  });
  // Parts live on in their owner's `parts`. Ended tweens lose the list's hold, after which their
  // handles go stale.
  tweens->RemoveIf([](const auto& tween) { return tween->isPart || !tween->IsRunning(); });
}

}  // namespace platform
