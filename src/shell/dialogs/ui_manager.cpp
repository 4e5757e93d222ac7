#include "shell/dialogs/ui_manager.h"

namespace shell {

REGISTER(UIManager) {}

}  // namespace shell
