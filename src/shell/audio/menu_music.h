#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

/// Plays the `AudioSource` beside it in place of the room's music, from the main menu until the player enters a room.
class MenuMusic final : public Component {
 public:
  static void Describe(Type<MenuMusic>& type);

 private:
  void Start() override;
  void LateUpdate() override;
  void DialogShown(DialogIDs id);

  bool inMenus = false;
};

}  // namespace shell
