/*
 * Keeps one audio source for each pooled clip in mySoundPool, keyed by SoundItem, and plays, fades
 * and stops sounds by looking them up there. Start pools the interface clips; the two load calls
 * release the sounds of their own type and fill the pool again from labelled content, in routines
 * that the next such call cuts off. Fades are routines that work on a single source. The two
 * switches do not touch the pool: they are stored in Prefs and passed on to MixerController, which
 * picks its snapshot from them.
 */
#include "shell/audio/sound_manager.h"

#include "platform/storage/prefs.h"
#include "room/levels/level_manager.h"
#include "room/reactions/reaction_event.h"
#include "shell/audio/mixer_controller.h"

namespace shell {
namespace {

using room::LevelManager;

constexpr const char *kSetUpKey = "SetUpSoundFirstTime", *kMusicKey = "MusicOn", *kSoundKey = "SoundOn";
constexpr int kStepsPerFloor = 4;

/// The first footstep of the level's floor; none where the character does not walk.
std::optional<SoundItem> FirstStepIn(std::string_view levelName) {
  using enum SoundItem;
  // A world listed with nullopt is silent, while one that is not listed falls through to the hard
  // surface. The level's name only has to contain the world's.
  constexpr std::pair<std::string_view, std::optional<SoundItem>> kFloors[] = {
      {"Location_08", Step_Wood_1},  {"Location_31", Step_Wood_1}, {"Location_32", Step_Grass_1},
      {"Location_27", Step_Grass_1}, {"Location_09", Step_Snow_1}, {"Location_29", std::nullopt}};
  for (const auto& [world, step] : kFloors) {
    if (Contains(levelName, world)) return step;
  }
  return Step_Hard_Surface_1;
}

// A switch is stored by its key being there, not by the value: turning it off deletes the key, and
// Awake reads it back with Prefs::Has.
void StoreSwitch(const char* key, bool on) { on ? Prefs::SetString(key, "sss") : Prefs::Delete(key); }

void ApplySwitches() {
  if (MixerController::instance) MixerController::instance->SoundSettingsChanged();
}

/// The source goes with its level, which may be before the fade has ended.
Routine Fade(Ref<AudioSource> source, float from, float to, float length) {
  // A length of 0 skips the loop, so nothing is divided by zero and the volume goes straight to
  // its target.
  for (float t = 0; t < length && source; t += kDeltaTime) {
    source->volume = std::lerp(from, to, t / length);
    co_await NextFrame();
  }
  // The last pass of the loop stops short of the full length, so the end value is set exactly
  // here.
  if (source) source->volume = to;
}

Routine FadeOut(Ref<AudioSource> source, float length, std::optional<float> delay) {
  if (delay) co_await Seconds(*delay);
  if (!source) co_return;
  // Read after the delay, so that the fade begins from the loudness the source has by then.
  const float volume = source->volume;
  co_await Fade(source, volume, 0, length);
  if (!source) co_return;
  source->Stop();
  // The volume stays on the source, so without this the next plain PlaySound of the item would be
  // silent.
  source->volume = volume;
}

}  // namespace

REGISTER(SoundManager) {
  FIELDS(uiSoundClips);
  OPERATIONS(SetMusic, SetSound, StopSound, StopAllSounds, ChangeVolume, FadeOutSound, FadeOutSoundAfter, PlayCountdown,
             PauseCountdown, ResumeCountdown, StopCountdown);
  type.Operation("PlaySound", [](SoundManager& sounds, SoundItem item) { sounds.PlaySound(item); });
  type.Operation("PlaySound", [](SoundManager& sounds, SoundItem item, bool loop, float volume) {
    sounds.PlaySound(item, loop, volume);
  });
  type.Operation("FadeInSound", [](SoundManager& sounds, SoundItem item, float length, float volume) {
    sounds.FadeInSound(item, length, volume);
  });
  type.Operation("FadeInSound", [](SoundManager& sounds, SoundItem item, float length, bool loop, float volume) {
    sounds.FadeInSound(item, length, loop, volume);
  });
}

void SoundManager::Awake() {
  // The first manager stays for the whole run; a later copy leaves before it touches the instance,
  // the switches or the pool.
  if (instance) {
    SetEnabled(false);
    return Destroy(node());
  }
  instance = this;
  KeepAcrossScenes(node());
  // The first run writes all three keys, so both switches begin on. Without the set-up key, a
  // switch that was never stored would look the same as one turned off.
  if (!Prefs::Has(kSetUpKey)) {
    for (const char* key : {kSetUpKey, kMusicKey, kSoundKey}) StoreSwitch(key, true);
  }
  musicOn = Prefs::Has(kMusicKey);
  soundOn = Prefs::Has(kSoundKey);
  ApplySwitches();
}

void SoundManager::Start() {
  const float began = Time::Real();
  for (const AudioClip& clip : uiSoundClips) Pool(clip, SoundType::UISounds);
  LogError("LoadUISoundsFromDisk took {}seconds", Time::Real() - began);
  if (LevelManager::instance) LevelManager::instance->UISoundsLoaded();
  // Applied a second time because the mixer sets its instance in its own Awake, which may have
  // come after this one's.
  ApplySwitches();
}

void SoundManager::SetMusic(bool on) {
  musicOn = on;
  StoreSwitch(kMusicKey, on);
  ApplySwitches();
}

void SoundManager::SetSound(bool on) {
  soundOn = on;
  StoreSwitch(kSoundKey, on);
  ApplySwitches();
}

// Gives an empty Ref for an item that is not pooled; callers test for it, and GetSoundLength then
// answers 0.
Ref<AudioSource> SoundManager::GetSoundFromID(SoundItem item) const {
  const auto found = mySoundPool.find(item);
  return found == mySoundPool.end() ? Ref<AudioSource>() : found->second.audioSource;
}

float SoundManager::GetSoundLength(SoundItem item) const {
  const auto source = GetSoundFromID(item);
  return source ? source->clip.Length() : 0;
}

void SoundManager::PlaySound(SoundItem item) {
  if (const auto source = GetSoundFromID(item)) source->Play();
}

void SoundManager::PlaySound(SoundItem item, bool loop, float volume) {
  if (const auto source = GetSoundFromID(item)) source->loop = loop;
  ChangeVolume(item, volume);
  PlaySound(item);
}

void SoundManager::StopSound(SoundItem item) {
  if (const auto source = GetSoundFromID(item)) source->Stop();
}

void SoundManager::StopAllSounds() {
  for (const auto& [item, entry] : mySoundPool) entry.audioSource->Stop();
}

void SoundManager::ChangeVolume(SoundItem item, float volume) {
  if (const auto source = GetSoundFromID(item)) source->volume = volume;
}

void SoundManager::FadeInSound(SoundItem item, float length, float volume) {
  StartRoutine(Fade(GetSoundFromID(item), 0, volume, length));
  PlaySound(item);
}

void SoundManager::FadeInSound(SoundItem item, float length, bool loop, float volume) {
  if (const auto source = GetSoundFromID(item)) source->loop = loop;
  FadeInSound(item, length, volume);
}

void SoundManager::FadeOutSound(SoundItem item, float length) {
  StartRoutine(FadeOut(GetSoundFromID(item), length, std::nullopt));
}

void SoundManager::FadeOutSoundAfter(SoundItem item, float length, float delay) {
  StartRoutine(FadeOut(GetSoundFromID(item), length, delay));
}

void SoundManager::PlayReactionSound(const room::ReactionEvent& event) {
  const SoundItem item = event.soundItem;
  // Has to come before the start below, or it would stop the event's own sound as well.
  if (event.stopOtherSounds) StopAllSounds();

  if (event.fadeInSound) {
    FadeInSound(item, event.fadeInSoundLength, event.loopSound, event.soundVolume);
  } else if (item == SoundItem::contact_run_cycle) {
    PlayFootstep();
  } else {
    PlaySound(item, event.loopSound, event.soundVolume);
  }

  // A fade-out takes precedence, and disableSoundAfter counts only without one.
  if (event.fadeOutSound) {
    FadeOutSoundAfter(item, event.fadeOutSoundLength, event.fadeOutSoundAfter);
  } else if (event.disableSoundAfter > 0) {
    // The source is looked up now rather than when the time is up, so a clip pooled later under
    // the same item is not stopped by mistake.
    CallAfter(event.disableSoundAfter, [source = GetSoundFromID(item)] {
      if (source) source->Stop();
    });
  }
}

void SoundManager::StopReactionSound(const room::ReactionEvent& event) {
  event.fadeOutSound ? FadeOutSound(event.soundItem, event.fadeOutSoundLength) : StopSound(event.soundItem);
}

void SoundManager::PlayFootstep() {
  // The counter begins at -1, so the steps run 0, 1, 2, 3 and then 0 again.
  stepSoundCounter = (stepSoundCounter + 1) % kStepsPerFloor;
  const auto loader = LevelManager::instance;
  const auto first = FirstStepIn(loader && loader->singleLevel ? loader->singleLevel->levelName : "");
  // Relies on the four steps of a floor being consecutive in SoundItem: Step_Snow_1 is 1629, so a
  // counter of 2 gives 1631, which is Step_Snow_3.
  if (first) PlaySound(static_cast<SoundItem>(static_cast<int>(*first) + stepSoundCounter));
}

void SoundManager::PlayCountdown() {
  // The flag stays set until StopCountdown, through pauses too, so asking again does not restart
  // the countdown.
  if (!std::exchange(playing_countdown, true)) PlaySound(SoundItem::Countdown_Level);
}

void SoundManager::PauseCountdown() {
  if (const auto source = GetSoundFromID(SoundItem::Countdown_Level); source && playing_countdown) source->Pause();
}

void SoundManager::ResumeCountdown() {
  if (const auto source = GetSoundFromID(SoundItem::Countdown_Level); source && playing_countdown) source->Resume();
}

void SoundManager::StopCountdown() {
  if (std::exchange(playing_countdown, false)) StopSound(SoundItem::Countdown_Level);
}

void SoundManager::LoadSoundsForLevel(const std::string& levelName) {
  Log("Loading the sounds of {}", levelName);
  // The old load is stopped before the release; otherwise it could still pool clips of the
  // previous level afterwards.
  loadingSounds.Stop();
  Release(SoundType::LevelSounds);
  loadingSounds = StartRoutine(LoadLevelSounds(levelName));
}

void SoundManager::LoadMusicForWorld(room::SingleLevel::Worlds world) {
  // The same order as for a level's sounds. LoadLevelSounds watches this handle and holds back its
  // report while the music is loading.
  loadingMusic.Stop();
  Release(SoundType::Music);
  loadingMusic = StartRoutine(LoadByLabels({EnumName(world), "Music"}, SoundType::Music));
}

Routine SoundManager::LoadLevelSounds(std::string levelName) {
  co_await LoadByLabels({levelName, "FXSounds"}, SoundType::LevelSounds);
  // A level asks for its music once, as it starts, and would stay silent if that came first.
  while (loadingMusic.IsRunning()) co_await NextFrame();
  if (LevelManager::instance) LevelManager::instance->SoundsForLevelLoaded();
}

Routine SoundManager::LoadByLabels(List<std::string> labels, SoundType type) {
  for (int i = 0; i < labels.Count(); ++i) Log("Loading clip sound label {} :{}", i, labels[i]);
  // A clip has to carry all the labels, so a level's name together with FXSounds picks only that
  // level's effects.
  const auto found = co_await Content::Find(labels, Content::Match::All, ContentLocation::Kind::Sound);
  // Finding nothing just ends this routine; LoadLevelSounds carries on and still reports to the
  // level manager.
  if (!found) co_return;

  List<Future<AudioClip>> loads;
  // All the loads are requested before the first is awaited, so they need not run one after
  // another.
  for (const ContentLocation& location : *found) loads.push_back(AudioClip::LoadLater(location));
  for (int i = 0; i < loads.Count(); ++i) {
    const AudioClip clip = co_await loads[i];
    // One clip that fails is logged and the rest are still pooled.
    clip ? Pool(clip, type) : LogError("failed to load clip at path: {}", (*found)[i].key);
  }
}

void SoundManager::Pool(const AudioClip& clip, SoundType type) {
  // A clip whose name matches no item is filed under Sound1.
  const SoundItem item = ParseEnum<SoundItem>(clip.Name()).value_or(SoundItem::Sound1);
  // The first clip for an item stays. A level's clip named like a pooled interface sound is passed
  // over, and that entry keeps its type, so releasing the level's sounds leaves it in place.
  if (mySoundPool.contains(item)) return;
  const auto source = CreateNode(clip.Name(), node())->Add<AudioSource>();
  source->clip = clip;
  source->group = EnumName(type);
  mySoundPool[item] = {source, type};
}

void SoundManager::Release(SoundType type) {
  // Node and entry go together, so the pool does not keep an item whose source was destroyed here.
  // StopAllSounds depends on that, as it uses each source without testing it.
  std::erase_if(mySoundPool, [type](const auto& pooled) {
    if (pooled.second.type != type) return false;
    Destroy(pooled.second.audioSource->node());
    return true;
  });
}

}  // namespace shell
