#pragma once

#include "game.h"
#include "platform/audio/audio_source.h"
#include "room/levels/single_level.h"
#include "shell/audio/sound_item.h"

namespace room {
struct ReactionEvent;
}  // namespace room

namespace shell {

/// Plays every sound, from a pool of one source for each loaded clip: the interface's for the whole run, and those of
/// the current level and its world. Asking for a sound that is not loaded does nothing. Times are seconds.
class SoundManager final : public Component {
 public:
  /// Also the names of the mixer's groups.
  enum class SoundType { Music, LevelSounds, UISounds };

  static void Describe(Type<SoundManager>& type);
  static inline Ref<SoundManager> instance;
  static inline Static<bool> soundOn{true}, musicOn{true};

  /// The switches, stored and applied.
  void SetMusic(bool on);
  void SetSound(bool on);

  /// From the beginning, looping and as loud as it last was.
  void PlaySound(SoundItem item);
  void PlaySound(SoundItem item, bool loop, float volume);
  void StopSound(SoundItem item);
  void StopAllSounds();
  void ChangeVolume(SoundItem item, float volume);
  Ref<AudioSource> GetSoundFromID(SoundItem item) const;
  float GetSoundLength(SoundItem item) const;

  void FadeInSound(SoundItem item, float length, float volume);
  void FadeInSound(SoundItem item, float length, bool loop, float volume);
  /// Ends with the sound stopped, and its volume as it was.
  void FadeOutSound(SoundItem item, float length);
  void FadeOutSoundAfter(SoundItem item, float length, float delay);

  void PlayReactionSound(const room::ReactionEvent& event);
  void StopReactionSound(const room::ReactionEvent& event);

  void PlayCountdown();
  void PauseCountdown();
  void ResumeCountdown();
  void StopCountdown();

  /// Each replaces what its last call loaded. The level loader is told when the level's sounds are there.
  void LoadSoundsForLevel(const std::string& levelName);
  void LoadMusicForWorld(room::SingleLevel::Worlds world);

 private:
  struct AudioSourceWithProperty {
    Ref<AudioSource> audioSource;
    SoundType type;
  };

  void Awake() override;
  void Start() override;

  void Pool(const AudioClip& clip, SoundType type);
  void Release(SoundType type);
  Routine LoadByLabels(List<std::string> labels, SoundType type);
  Routine LoadLevelSounds(std::string levelName);
  void PlayFootstep();

  List<AudioClip> uiSoundClips;
  std::map<SoundItem, AudioSourceWithProperty> mySoundPool;
  RoutineHandle loadingSounds, loadingMusic;
  int stepSoundCounter = -1;
  bool playing_countdown = false;
};

}  // namespace shell
