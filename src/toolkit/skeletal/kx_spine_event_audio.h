#pragma once

#include "game.h"
#include "platform/audio/audio_source.h"

namespace toolkit {

/// Plays sounds on the keyed events of its node's skeleton, chosen by the current animation.
class Kx_SpineEventAudio final : public Component {
 public:
  struct EventSounds {
    static void Describe(Type<EventSounds>& type);

    std::string eventName;
    AudioClip eventAudio;
  };

  struct StartAnimationSound {
    static void Describe(Type<StartAnimationSound>& type);

    std::string animationName;
    AudioClip startAudio;  // for the event `startSoundEventName`
    List<EventSounds> eventSounds;
  };

  static void Describe(Type<Kx_SpineEventAudio>& type);

 private:
  void Start() override;
  AudioClip ClipFor(const std::string& animationName, const std::string& eventName) const;
  void PlayOnce(const AudioClip& clip);

  List<StartAnimationSound> startAnimationSound;
  std::string startSoundEventName;
  List<Ref<AudioSource>> sources;  // as many as have ever sounded together
};

}  // namespace toolkit
