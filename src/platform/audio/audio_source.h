#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/type.h"

namespace platform {

/// Plays one clip at a time, while it is enabled. It keeps time by the tick, so it behaves the same with no speakers.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// From the beginning, even when it is already playing.
  void Play();
  void Stop();
  void Pause();
  /// Goes on from where it was paused; otherwise does nothing.
  void Resume();

  bool IsPlaying() const { return state == State::Playing && !HasEnded(); }
  bool IsPaused() const { return state == State::Paused; }
  /// Its own volume times that of its group.
  float Loudness() const;
  /// How many times it has started.
  int64_t Plays() const { return plays; }

  /// Read by `Play`, as is `loop`.
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  /// The `Mixer` group that it plays into.
  std::string group;
  bool playOnEnable = false;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnBackground(bool inBackground) override;
  bool HasEnded() const;

  State state = State::Stopped;
  std::optional<int64_t> lastFrame;  // none while it loops
  int64_t pausedAt = 0;
  bool resumesInForeground = false;
  int64_t plays = 0;
};

}  // namespace platform
