/*
 * Lets scene components drive SoundManager, and sets the volume of a node's own source by its
 * distance from the camera. The calls that take an id share one routine, which finds the entry,
 * waits for its delay and then acts on it. PlayStopSoundZZ ties its sound to being enabled and
 * disabled instead.
 */
#include "shell/audio/sound_helpers.h"

#include "platform/graphics/camera.h"
#include "shell/audio/sound_manager.h"

namespace shell {

/// Added to the camera's size, which scales how far away a source seems.
constexpr float kDistanceScaleBase = 4;

REGISTER(AnimationSounds::AnimSound) { FIELDS(animSoundID, soundItem, soundVolume, delay, fadeLength, loopSound); }

REGISTER(AnimationSounds) {
  FIELDS(animSounds);
  OPERATIONS(PlaySound, StopSound, FadeInSound, FadeOutSound);
}

// The id is taken by value because the routine outlives the call that started it. The action is a
// plain function pointer, so the lambdas handed in cannot capture anything.
Routine AnimationSounds::AfterDelay(std::string id, void (*act)(const AnimSound&)) {
  const int index = animSounds.FindIndex([&](const AnimSound& sound) { return sound.animSoundID == id; });
  if (index < 0) co_return LogError("anim sound not found");
  co_await Seconds(animSounds[index].delay);
  // Tested after the wait, since the manager may have gone in the meantime.
  if (SoundManager::instance) act(animSounds[index]);
}

void AnimationSounds::PlaySound(const std::string& id) {
  StartRoutine(AfterDelay(id, [](const AnimSound& sound) {
    SoundManager::instance->PlaySound(sound.soundItem, sound.loopSound, sound.soundVolume);
  }));
}

void AnimationSounds::StopSound(const std::string& id) {
  StartRoutine(AfterDelay(id, [](const AnimSound& sound) { SoundManager::instance->StopSound(sound.soundItem); }));
}

void AnimationSounds::FadeInSound(const std::string& id) {
  StartRoutine(AfterDelay(id, [](const AnimSound& sound) {
    SoundManager::instance->FadeInSound(sound.soundItem, sound.fadeLength, sound.loopSound, sound.soundVolume);
  }));
}

void AnimationSounds::FadeOutSound(const std::string& id) {
  StartRoutine(AfterDelay(
      id, [](const AnimSound& sound) { SoundManager::instance->FadeOutSound(sound.soundItem, sound.fadeLength); }));
}

REGISTER(PlayStopSoundZZ) {
  FIELDS(soundIDZZ, loopSound, soundVolume, delay);
  OPERATIONS(PlaySound);
}

void PlayStopSoundZZ::PlaySound() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(soundIDZZ, loopSound, soundVolume);
}

void PlayStopSoundZZ::OnEnable() {
  CallAfter(delay, [this] { PlaySound(); });
}

void PlayStopSoundZZ::OnDisable() {
  // A start still waiting for its delay must go too, or the sound would begin after the component
  // was disabled.
  CancelAllCalls();
  if (SoundManager::instance && !IsQuitting()) SoundManager::instance->StopSound(soundIDZZ);
}

REGISTER(Fake3dAudioSource) {
  FIELDS(mainVolume, closestDistance, maxDistance);
  // Keeps the divisor in Update above zero.
  type.Require("maxDistance must lie beyond closestDistance",
               [](const Fake3dAudioSource& sound) { return sound.maxDistance > sound.closestDistance; });
}

void Fake3dAudioSource::Start() {
  source = Get<AudioSource>();
  camera = Camera::Main();
}

void Fake3dAudioSource::Update() {
  if (!camera) return;
  // Only x and y count, so the camera's depth makes no difference.
  const float apart = glm::length(Vec2(camera->node().Position() - node().Position()));
  // At 2 units apart with a camera size of 5 this gives 2 * (5 + 4) = 18. With the default range
  // of 10 to 30 the volume is then 1 - 8 / 20 = 0.6 of mainVolume.
  const float distance = apart * (camera->orthographicSize + kDistanceScaleBase);
  source->volume =
      mainVolume * (1 - std::clamp((distance - closestDistance) / (maxDistance - closestDistance), 0.f, 1.f));
}

REGISTER(SliderTest) {
  FIELDS(mat);
  OPERATIONS(onValueChanged, ChangeSpeed, ChangeFrequency);
}

}  // namespace shell
