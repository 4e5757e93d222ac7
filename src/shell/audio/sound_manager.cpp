#include "shell/audio/sound_manager.h"

#include "room/levels/level_manager.h"

namespace shell {

REGISTER(SoundManager) { OPERATIONS(PlaySound); }

void SoundManager::LoadSoundsForLevel(const std::string&) {
  CallAfter(0, [] {
    room::LevelManager::instance->UISoundsLoaded();
    room::LevelManager::instance->SoundsForLevelLoaded();
  });
}

}  // namespace shell
