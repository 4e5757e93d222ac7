#include "shell/screens/main_menu_screen.h"

namespace shell {

REGISTER(MainMenuScreen) {}

}  // namespace shell
