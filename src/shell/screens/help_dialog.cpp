#include "shell/screens/help_dialog.h"

namespace shell {

REGISTER(HelpDialog) {}

}  // namespace shell
