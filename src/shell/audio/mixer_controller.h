#pragma once

#include "game.h"
#include "platform/audio/mixer.h"

namespace shell {

/// Chooses the mixer's snapshot from the two audio switches and from whether a room is being played.
class MixerController final : public Component {
 public:
  static void Describe(Type<MixerController>& type);
  static inline Ref<MixerController> instance;

  void GamePlayStarted() { SetGameplay(true); }
  void GamePlayEnded();
  void SoundSettingsChanged() { MoveToSnapshot(); }
  void MoveToSnapshot() { TransitionTo(Chosen(soundOffGameplayOn)); }

  // A level's end has no snapshot of its own, so these only apply the current one again.

  void LevelDoneActive(bool active);
  void LevelDoneSoundsEnded() { MoveToSnapshot(); }
  void BlockMusicForSeconds(float seconds);
  void UnblockMusic() { MoveToSnapshot(); }

  /// Turns both switches off and back, without storing them.
  void BlockSoundsForAds();
  void UnblockSoundsForAds();

 private:
  void Awake() override { instance = this; }
  void SetGameplay(bool started);
  const Mixer::Snapshot& Chosen(const Mixer::Snapshot& musicOnly) const;
  static void TransitionTo(const Mixer::Snapshot& snapshot);

  Mixer::Snapshot standardSnapshot, musicOffSnapshot, soundOffSnapshot, allOffSnapshot;
  Mixer::Snapshot allOnGameplayOff, soundOnGameplayOff, soundOffGameplayOn;
  bool gameplayStarted = false;
  bool blockedForAds = false, soundStateBeforeAds = false, musicStateBeforeAds = false;
};

}  // namespace shell
