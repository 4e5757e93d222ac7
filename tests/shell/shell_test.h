#pragma once

#include "shell/dialogs/ui_manager.h"
#include "support/scene_test.h"

namespace shell {

/// A scene with the dialog hub, the loading panel and a level order that loads nothing.
class ShellTest : public SceneTest {
 protected:
  ShellTest() {
    Build(
        R"({"InteractableObjectEvents": {}, "InputManager": {"enabled": false}, "ReactionController": {"enabled": false},
        "UIManager": {"gameplayBlocker": "Blocker"},
        "LoadingPanel": {"background": "Bar", "loadingObj": "Bar", "LoaderFill": "Bar", "wave": "Bar"}, "children": [
          {"name": "Blocker", "active": false},
          {"name": "Bar", "UiRect": {}, "Image": {}},
          {"active": false, "LevelOrder": {"levelManager": ".", "defaultLevels": [{"levelName": "A"}]}, "LevelManager": {}}]})");
    RunTicks();
  }

  /// The open dialogs, in order of showing.
  static std::string Open() {
    List<std::string> names;
    for (const DialogIDs id : UIManager::instance->openedDialogs) names.push_back(EnumName(id));
    return Join(names, " ");
  }
};

}  // namespace shell
