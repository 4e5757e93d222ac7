#pragma once

#include "platform/core/static.h"

namespace platform {

/// The volumes of the groups that sources play into.
class Mixer {
 public:
  /// Group names and their volumes from 0 to 1, as in `{"Music": 0.5}`. A group that is left out is at 1.
  using Snapshot = std::map<std::string, float>;

  /// Blends from the volumes of this moment.
  static void TransitionTo(Snapshot snapshot, float seconds);
  static float Volume(const std::string& group);

  /// Silences every source, and leaves the volumes as they are.
  static inline Static<bool> muted;
};

}  // namespace platform
