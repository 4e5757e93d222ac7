#include "shell/dialogs/ui_manager.h"

namespace shell {

REGISTER(UIManager) {}

void ShowDialog(DialogIDs id) {
  if (UIManager::instance) UIManager::instance->showDialog.Raise(id);
}

void CloseDialog(DialogIDs id) {
  if (UIManager::instance) UIManager::instance->closeDialog.Raise(id);
}

}  // namespace shell
