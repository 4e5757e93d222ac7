/*
 * Keeps the playing state of a source by frame count and passes each change on to `Speakers`.
 * `state` stays `Playing` after the clip has run out, so the next `Stop` still frees the channel.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/core/time.h"

namespace platform {

REGISTER(AudioSource) {
  FIELDS(clip, loop, volume, group, playOnEnable);
  OPERATIONS(Play, Stop, Pause, Resume);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  state = State::Playing;
  ++plays;
  // At 60 ticks a second, a clip of 2 s started at frame 100 ends at 220.
  lastFrame = loop ? std::nullopt : std::optional(Time::Frame() + TicksFor(clip.Length()));
  Speakers::Start(*this);
}

void AudioSource::Stop() {
  resumesInForeground = false;
  if (std::exchange(state, State::Stopped) != State::Stopped) Speakers::Stop(*this);
}

void AudioSource::Pause() {
  resumesInForeground = false;
  if (!IsPlaying()) return;
  state = State::Paused;
  pausedAt = Time::Frame();
  Speakers::SetPaused(*this, true);
}

void AudioSource::Resume() {
  if (!IsPaused()) return;
  state = State::Playing;
  // Moves the end by the pause: paused at 130 and resumed at 190, it goes from 220 to 280.
  if (lastFrame) *lastFrame += Time::Frame() - pausedAt;
  Speakers::SetPaused(*this, false);
}

float AudioSource::Loudness() const { return *Mixer::muted ? 0 : std::clamp(volume, 0.f, 1.f) * Mixer::Volume(group); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnBackground(bool inBackground) {
  if (inBackground && IsPlaying()) {
    Pause();
    // Must follow `Pause`, which clears this flag. A source paused by other code is not resumed.
    resumesInForeground = true;
  } else if (!inBackground && std::exchange(resumesInForeground, false)) {
    Resume();
  }
}

bool AudioSource::HasEnded() const { return lastFrame && Time::Frame() >= *lastFrame; }

}  // namespace platform
