#include "shell/screens/gameplay_screen.h"

namespace shell {

REGISTER(GameplayScreen) {}

}  // namespace shell
