#pragma once

#include "platform/animation/timeline.h"
#include "platform/scene/records.h"

namespace platform {

/// Keyed changes and events for a node and those around it. Hold it as a `Shared<AnimationClip>`, which data gives as
/// an object, a file, or the bare name of a clip in content/clips/.
struct AnimationClip {
  /// The clip of that name in content/clips/, or an empty one.
  static Shared<AnimationClip> FromLibrary(std::string_view name);

  /// In seconds.
  float Length() const { return timeline.length; }

  Timeline timeline;
  bool loop = false;
  /// Its x and y stay world units in the interface, so that it serves there too.
  bool worldUnits = false;
  std::string source;  // the file, for messages
};

template <>
struct Codec<AnimationClip> {
  static void Read(AnimationClip& clip, const Reader& reader);
};

template <>
struct Codec<Shared<AnimationClip>> {
  static void Read(Shared<AnimationClip>& clip, const Reader& reader);
};

}  // namespace platform
