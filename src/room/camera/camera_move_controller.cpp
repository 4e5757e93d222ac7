#include "room/camera/camera_move_controller.h"

namespace room {

REGISTER(CameraMoveController) {}

}  // namespace room
