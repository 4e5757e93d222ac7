#pragma once

#include "game.h"
#include "room/levels/single_level.h"
#include "shell/audio/sound_item.h"

namespace room {
struct ReactionEvent;
}  // namespace room

namespace shell {

// PENDING: the sound pool; nothing is played.
class SoundManager : public Component {
 public:
  static void Describe(Type<SoundManager>& type);
  static inline Ref<SoundManager> instance;

  void PlaySound(SoundItem) {}
  void PlayReactionSound(const room::ReactionEvent&) {}
  void StopReactionSound(const room::ReactionEvent&) {}
  void LoadSoundsForLevel(const std::string& levelName);
  void LoadMusicForWorld(room::SingleLevel::Worlds) {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
