#include "shell/screens/loading_panel.h"

#include "room/levels/level_order.h"

namespace shell {

REGISTER(LoadingPanel) {}

void LoadingPanel::HideLoading() {
  loadingShown = false;
  room::LevelOrder::instance->HideLoadingLevelStarted();
}

}  // namespace shell
