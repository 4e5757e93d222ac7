#include "shell/screens/level_done_dialog.h"

namespace shell {

REGISTER(LevelDoneDialog) {}

}  // namespace shell
