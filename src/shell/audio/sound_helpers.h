// Small components that attach sounds to the things of a scene.
#pragma once

#include "game.h"
#include "platform/graphics/material.h"
#include "shell/audio/sound_item.h"

namespace platform {
class AudioSource;
class Camera;
}  // namespace platform

namespace shell {

/// Sounds that animation events start and stop by an id, each after its own delay.
class AnimationSounds final : public Component {
 public:
  struct AnimSound {
    static void Describe(Type<AnimSound>& type);
    std::string animSoundID;
    SoundItem soundItem{};
    float soundVolume = 1, delay = 0, fadeLength = 0;
    bool loopSound = false;
  };

  static void Describe(Type<AnimationSounds>& type);

  void PlaySound(const std::string& id);
  void StopSound(const std::string& id);
  void FadeInSound(const std::string& id);
  void FadeOutSound(const std::string& id);

 private:
  Routine AfterDelay(std::string id, void (*act)(const AnimSound&));

  List<AnimSound> animSounds;
};

/// A sound that plays while its node is on.
class PlayStopSoundZZ final : public Component {
 public:
  static void Describe(Type<PlayStopSoundZZ>& type);
  void PlaySound();

 private:
  void OnEnable() override;
  void OnDisable() override;

  SoundItem soundIDZZ{};
  bool loopSound = false;
  float soundVolume = 1, delay = 0;
};

/// Turns its node's source down as the camera moves away or zooms out.
class Fake3dAudioSource final : public Component {
 public:
  static void Describe(Type<Fake3dAudioSource>& type);

 private:
  void Start() override;
  void Update() override;

  float mainVolume = 1, closestDistance = 10, maxDistance = 30;
  Ref<AudioSource> source;
  Ref<Camera> camera;
};

/// Lets sliders try out a rippling material.
class SliderTest final : public Component {
 public:
  static void Describe(Type<SliderTest>& type);

  void onValueChanged(float value) { mat->SetFloat("_Amplitude", value); }
  void ChangeSpeed(float value) { mat->SetFloat("_Speed", value); }
  void ChangeFrequency(float value) { mat->SetFloat("_Frequency", value); }

 private:
  Shared<Material> mat;
};

}  // namespace shell
