#pragma once

#include "platform/animation/animated_value.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/event.h"

namespace platform {

/// A clip whose tracks and events have found their targets around one node.
struct BoundClip {
  /// A track whose values blend.
  struct Blend {
    Curve curve;
    AnimatedValue::Mode mode;
    /// Asked at each start, since a fade takes in whatever lies below its node by then.
    std::function<List<AnimatedValue>()> targets;
  };
  /// A key of a track whose values switch, or an event.
  struct Moment {
    float time;
    std::function<void()> happen;
  };

  /// Throws a `ContentError` when the clip names something that is not there.
  BoundClip(Shared<AnimationClip> clip, Node& node);

  Shared<AnimationClip> clip;
  List<Blend> blends;
  List<Moment> moments;  // in order of time
};

}  // namespace platform
