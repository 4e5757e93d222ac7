#pragma once

#include <list>

#include "platform/animation/bound_clip.h"

namespace platform {

/// Plays clips on one node, one at a time.
class ClipRunner {
 public:
  /// Finds the clip's targets, once. Throws a `ContentError` when one is missing.
  const BoundClip& Bind(const Shared<AnimationClip>& clip, Node& node);
  /// Nothing is written before the next `Advance`.
  void Start(const Shared<AnimationClip>& clip, Node& node);
  void Advance(float seconds);
  /// Stops, and puts back to rest all that relative tracks have moved.
  void Reset();

  bool IsPlaying() const { return playing != nullptr; }

 private:
  struct Lane {
    const BoundClip::Blend* blend;
    AnimatedValue* value;
    float start;
  };

  AnimatedValue& Remember(const AnimatedValue& value);
  void Settle(const Lane& lane) const;
  /// False when one of them started or stopped a clip.
  bool PassMoments(float until);

  std::deque<BoundClip> boundClips;
  std::list<AnimatedValue> values;
  const BoundClip* playing = nullptr;
  List<Lane> lanes;
  float time = 0;
  int nextMoment = 0;
  int changes = 0;
};

}  // namespace platform
