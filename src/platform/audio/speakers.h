#pragma once

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioSource;

/// The sound device, open for as long as this object lives, which must be longer than the launch.
/// Without one, or when the machine has no device, all is silent and the calls below do nothing.
class Speakers {
 public:
  Speakers();
  ~Speakers();
  Speakers(const Speakers&) = delete;

  static bool IsOpen();
  /// Null when the file cannot be read. Any thread may call it.
  static std::shared_ptr<AudioClip::Samples> Decode(const std::filesystem::path& file);

  // For sources. One that was started must be stopped before it goes.

  static void Start(const AudioSource& source);
  static void Stop(const AudioSource& source);
  static void SetPaused(const AudioSource& source, bool paused);
  /// For the loop: passes on the volumes of this tick.
  static void FollowVolumes();
};

}  // namespace platform
