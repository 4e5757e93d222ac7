// What the player hears.
#include "session.h"
#include "shell/audio/sound_manager.h"

namespace drive {

using shell::SoundItem;
using shell::SoundManager;

CONDITION("sound", "NAME", "that sound is playing, and its group is not muted") {
  const std::string name = args.Word();
  const auto item = ParseEnum<SoundItem>(name);
  if (!item) Fail("there is no sound \"{}\"", name);
  // The manager may not exist in this scene; the search by clip name below then stands in for it,
  // as it does for a sound the manager has no source for.
  Ref<AudioSource> source = SoundManager::instance ? SoundManager::instance->GetSoundFromID(*item) : Ref<AudioSource>();
  for (const auto& own : FindComponents<AudioSource>()) {
    if (!source && own->clip && own->clip.Name() == name) source = own;
  }
  if (!source) return {false, name + " is not loaded"};
  if (!source->IsPlaying()) return {false, name + " is not playing"};
  // A source can play at zero loudness, which fails the condition; the message then shows the
  // number.
  return {source->Loudness() > 0, fmt::format("{} is playing at {}", name, source->Loudness())};
}

}  // namespace drive
