/*
 * Plays one bound clip at a time. `Start` makes a lane for each live target, and `Advance` writes
 * the curves' values before it fires the moments passed. A moment may itself call `Start` or
 * `Reset`; `changes` reveals this, and `Advance` then leaves the new state alone.
 */
#include "platform/animation/clip_runner.h"

namespace platform {

const BoundClip& ClipRunner::Bind(const Shared<AnimationClip>& clip, Node& node) {
  // A deque that grows at its end does not move its elements, so `playing` and the lanes can point
  // into it.
  const auto found = std::ranges::find(boundClips, clip, &BoundClip::clip);
  return found != boundClips.end() ? *found : boundClips.emplace_back(clip, node);
}

void ClipRunner::Start(const Shared<AnimationClip>& clip, Node& node) {
  const BoundClip& next = Bind(clip, node);
  List<Lane> nextLanes;
  for (const BoundClip::Blend& blend : next.blends) {
    for (const AnimatedValue& target : blend.targets()) {
      if (!target.IsAlive()) continue;
      AnimatedValue& value = Remember(target);
      nextLanes.push_back({&blend, &value, value.Get(blend.mode)});
    }
  }
  for (const Lane& lane : lanes) {
    // Values are compared by address, which works because `Remember` gives one object for each
    // target. This must precede the change of `playing`, which `Settle` reads.
    if (playing && !nextLanes.Any([&](const Lane& other) { return other.value == lane.value; })) Settle(lane);
  }
  lanes = std::move(nextLanes);
  values.remove_if([](const AnimatedValue& value) { return !value.IsAlive(); });
  playing = &next;
  time = 0;
  nextMoment = 0;
  ++changes;
}

void ClipRunner::Advance(float seconds) {
  if (!playing) return;
  const AnimationClip& clip = *playing->clip;
  time += std::max(seconds, 0.f);
  // With a length of 2, a time of 2.2 fires the moments up to 2 and goes on at 0.2.
  while (clip.loop && time >= clip.Length()) {
    if (!PassMoments(clip.Length())) return;
    time -= clip.Length();
    nextMoment = 0;
  }
  const bool ends = !clip.loop && time + kTimeTolerance >= clip.Length();
  if (ends) time = clip.Length();
  for (const Lane& lane : lanes) lane.value->Set(lane.blend->mode, lane.blend->curve.EvaluateFrom(lane.start, time));
  if (PassMoments(time) && ends) playing = nullptr;
}

void ClipRunner::Reset() {
  for (AnimatedValue& value : values) value.ReturnToRest();
  playing = nullptr;
  ++changes;
}

AnimatedValue& ClipRunner::Remember(const AnimatedValue& value) {
  const auto known = std::ranges::find_if(values, [&](const AnimatedValue& other) { return other.IsSameAs(value); });
  return known != values.end() ? *known : values.emplace_back(value);
}

// A wobble that is cut short must not leave its node askew, nor a door half open.
void ClipRunner::Settle(const Lane& lane) const {
  if (lane.blend->mode == AnimatedValue::Mode::Absolute) return;
  if (playing->clip->loop) return lane.value->ReturnToRest();
  lane.value->Set(lane.blend->mode, lane.blend->curve.Evaluate(playing->clip->Length()));
}

bool ClipRunner::PassMoments(float until) {
  const int changesBefore = changes;
  const List<BoundClip::Moment>& moments = playing->moments;
  while (nextMoment < moments.Count() && moments[nextMoment].time <= until + kTimeTolerance) {
    // The index moves on first, since the call may start a clip and set it to 0.
    moments[nextMoment++].happen();
    if (changes != changesBefore) return false;
  }
  return true;
}

}  // namespace platform
