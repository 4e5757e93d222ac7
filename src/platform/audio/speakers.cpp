/*
 * Plays sources through the channels of SDL_mixer. Each entry of `voices` ties the channel of the
 * same index to its source and keeps the samples alive; an empty list means that no device is
 * open. `Start` claims a channel, and the other calls find it again by the source's address.
 */
#include "platform/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace platform {

struct AudioClip::Samples {
  ~Samples() { Mix_FreeChunk(chunk); }
  Mix_Chunk* chunk = nullptr;
};

namespace {

constexpr int kRate = 44100, kStereo = 2, kBufferFrames = 1024, kVoices = 32;

struct Voice {
  const AudioSource* source = nullptr;
  std::shared_ptr<AudioClip::Samples> samples;
};

// One for each mixing channel while the device is open. Like the device, they belong to the process, not to a launch.
std::vector<Voice> voices;

std::optional<int> ChannelOf(const AudioSource& source) {
  const auto found = std::ranges::find(voices, &source, &Voice::source);
  return found == voices.end() ? std::nullopt : std::optional<int>(found - voices.begin());
}

void FollowVolume(int channel) {
  // A loudness of 0.5 becomes 64 of SDL_mixer's 128.
  Mix_Volume(channel, std::lround(voices[channel].source->Loudness() * MIX_MAX_VOLUME));
}

}  // namespace

Speakers::Speakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) < 0) {
    Announce(LogLevel::Warning, fmt::format("There is no sound device, so the game is silent ({}).", SDL_GetError()));
    // `voices` stays empty, which is what `IsOpen` tests.
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  voices.resize(Mix_AllocateChannels(kVoices));
}

Speakers::~Speakers() {
  if (IsOpen()) {
    // Lets go of the samples while the mixer is still open, as their destructor calls into it.
    voices.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  // Outside the test, because the subsystem may have started although opening the device failed.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speakers::IsOpen() { return !voices.empty(); }

std::shared_ptr<AudioClip::Samples> Speakers::Decode(const std::filesystem::path& file) {
  auto samples = std::make_shared<AudioClip::Samples>();
  samples->chunk = Mix_LoadWAV(file.c_str());
  if (samples->chunk) return samples;
  Announce(LogLevel::Error, fmt::format("{} cannot be played: {}", file.string(), SDL_GetError()));
  return nullptr;
}

void Speakers::Start(const AudioSource& source) {
  const auto samples = source.clip.Decoded();
  const int channel = samples ? Mix_GroupAvailable(-1) : -1;
  // With no samples or no free channel the sound is dropped, while its source goes on counting
  // time.
  if (channel < 0) return;
  // Replaces a voice that has played out. Its former source then finds no channel, so its `Stop`
  // cannot halt this sound.
  voices[channel] = {&source, samples};
  // Set before playing, so that the sound does not begin at the channel's previous volume.
  FollowVolume(channel);
  Mix_PlayChannel(channel, samples->chunk, source.loop ? -1 : 0);
}

void Speakers::Stop(const AudioSource& source) {
  if (const auto channel = ChannelOf(source)) {
    // Halts first, since clearing the voice may free the samples being played.
    Mix_HaltChannel(*channel);
    voices[*channel] = {};
  }
}

void Speakers::SetPaused(const AudioSource& source, bool paused) {
  if (const auto channel = ChannelOf(source)) (paused ? Mix_Pause : Mix_Resume)(*channel);
}

void Speakers::FollowVolumes() {
  for (int channel = 0; channel < std::ssize(voices); ++channel) {
    if (voices[channel].source) FollowVolume(channel);
  }
}

}  // namespace platform
