#include "shell/countdown/timer_controller.h"

namespace shell {

REGISTER(TimerController) {}

}  // namespace shell
