/*
 * Flips between two states as dialogs are shown: the main menu starts the menu's tune and holds
 * the room's music, a cinematic or the gameplay menu undoes both.
 */
#include "shell/audio/menu_music.h"

#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace shell {

REGISTER(MenuMusic) {}

void MenuMusic::Start() { UIManager::instance->showDialog.Add(this, &MenuMusic::DialogShown); }

void MenuMusic::DialogShown(DialogIDs id) {
  const bool leadsThere =
      inMenus ? id == DialogIDs::Cinematic || id == DialogIDs::GamePlayMenu : id == DialogIDs::MainMenu;
  // A dialog that fits the present state ends here too, so the tune is not restarted.
  if (!leadsThere) return;
  inMenus = !inMenus;
  inMenus ? Get<AudioSource>()->Play() : Get<AudioSource>()->Stop();
  SoundManager::instance->HoldMusic(inMenus);
}

// A room that loads behind the menu starts its own tune.
void MenuMusic::LateUpdate() {
  if (inMenus) SoundManager::instance->HoldMusic(true);
}

}  // namespace shell
