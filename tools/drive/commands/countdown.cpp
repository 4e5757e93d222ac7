// The level countdown.
#include "room/constants.h"
#include "session.h"
#include "shell/countdown/timer_controller.h"

namespace drive {

COMMAND("countdown", "SECONDS", "gives every level that is loaded from here on that long, until the next launch") {
  room::Constants::timerActive = true;
  room::Constants::defaultLevelDuration = std::stof(args.Word());
  // Raised only after both constants are set, so that whatever listens finds the new values.
  shell::TimerController::timerUIRefresh->Raise();
}

}  // namespace drive
