#include "shell/screens/choose_level_dialog.h"

namespace shell {

REGISTER(ChooseLevelDialog) {}

}  // namespace shell
