/*
 * Turns the keyed events of a skeleton into sounds. The handler bound at start looks up a clip by
 * the animation now playing and the event's name, then plays it on a silent audio source of this
 * node. Without a skeleton player nothing is bound.
 */
#include "toolkit/skeletal/kx_spine_event_audio.h"

#include "platform/animation/skeleton_player.h"

namespace toolkit {

REGISTER(Kx_SpineEventAudio::EventSounds) { FIELDS(eventName, eventAudio); }

REGISTER(Kx_SpineEventAudio::StartAnimationSound) { FIELDS(animationName, startAudio, eventSounds); }

REGISTER(Kx_SpineEventAudio) { FIELDS(startAnimationSound, startSoundEventName); }

void Kx_SpineEventAudio::Start() {
  const auto anim = Get<SkeletonPlayer>();
  if (!anim) return;
  anim->Tracks().onEvent.Add(this, [this, anim](const std::string& eventName) {
    if (const AudioClip clip = ClipFor(anim->AnimationName(), eventName)) PlayOnce(clip);
  });
}

AudioClip Kx_SpineEventAudio::ClipFor(const std::string& animationName, const std::string& eventName) const {
  for (const StartAnimationSound& entry : startAnimationSound) {
    if (entry.animationName != animationName) continue;
    // Tested before the list, so an entry in `eventSounds` with this same name is not reached.
    if (eventName == startSoundEventName) return entry.startAudio;
    for (const EventSounds& sound : entry.eventSounds) {
      if (sound.eventName == eventName) return sound.eventAudio;
    }
  }
  return {};
}

void Kx_SpineEventAudio::PlayOnce(const AudioClip& clip) {
  // A busy source is left alone, because giving it a new clip would replace the one still
  // sounding.
  const auto* idle = sources.Find([](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
  const Ref<AudioSource> source = idle ? *idle : sources.emplace_back(node().Add<AudioSource>());
  source->clip = clip;
  source->Play();
}

}  // namespace toolkit
