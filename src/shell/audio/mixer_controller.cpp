/*
 * Picks a mixer snapshot from the two switches held by SoundManager and from the gameplay flag,
 * and blends to it. The choice is worked out afresh at each move, so the state has to change
 * before the move is asked for.
 */
#include "shell/audio/mixer_controller.h"

#include "shell/audio/sound_manager.h"

namespace shell {

constexpr float kTransitionSeconds = 0.3f;

REGISTER(MixerController) {
  FIELDS(standardSnapshot, musicOffSnapshot, soundOffSnapshot, allOffSnapshot, allOnGameplayOff, soundOnGameplayOff,
         soundOffGameplayOn);
  OPERATIONS(GamePlayStarted, GamePlayEnded, MoveToSnapshot, LevelDoneActive, LevelDoneSoundsEnded,
             BlockMusicForSeconds, UnblockMusic, BlockSoundsForAds, UnblockSoundsForAds);
}

void MixerController::GamePlayEnded() {
  Log("GamePlayEnded: music {}, sound {}", *SoundManager::musicOn, *SoundManager::soundOn);
  SetGameplay(false);
}

void MixerController::SetGameplay(bool started) {
  gameplayStarted = started;
  TransitionTo(Chosen(soundOffSnapshot));
}

// The parameter serves music on with sound off, the one case where callers differ: SetGameplay
// passes soundOffSnapshot, MoveToSnapshot passes soundOffGameplayOn.
const Mixer::Snapshot& MixerController::Chosen(const Mixer::Snapshot& musicOnly) const {
  const bool music = *SoundManager::musicOn;
  if (!*SoundManager::soundOn) return music ? musicOnly : allOffSnapshot;
  if (gameplayStarted) return music ? standardSnapshot : musicOffSnapshot;
  return music ? allOnGameplayOff : soundOnGameplayOff;
}

void MixerController::TransitionTo(const Mixer::Snapshot& snapshot) {
  Mixer::TransitionTo(snapshot, kTransitionSeconds);
}

void MixerController::LevelDoneActive(bool active) {
  Log("LevelDoneActive: {}", active);
  MoveToSnapshot();
}

void MixerController::BlockMusicForSeconds(float seconds) {
  if (*SoundManager::soundOn) LevelDoneActive(true);
  // Drops a call still waiting from an earlier block, so the latest request decides when the music
  // returns.
  CancelAllCalls();
  CallAfter(seconds, [this] { UnblockMusic(); });
}

void MixerController::BlockSoundsForAds() {
  // A second block would otherwise save the switches already turned off as the state to go back
  // to.
  if (std::exchange(blockedForAds, true)) return;
  soundStateBeforeAds = std::exchange(*SoundManager::soundOn, false);
  musicStateBeforeAds = std::exchange(*SoundManager::musicOn, false);
  MoveToSnapshot();
}

void MixerController::UnblockSoundsForAds() {
  if (!std::exchange(blockedForAds, false)) return;
  SoundManager::soundOn = soundStateBeforeAds;
  SoundManager::musicOn = musicStateBeforeAds;
  MoveToSnapshot();
}

}  // namespace shell
