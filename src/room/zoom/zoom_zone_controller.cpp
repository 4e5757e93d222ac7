#include "room/zoom/zoom_zone_controller.h"

namespace room {

REGISTER(ZoomZoneController) {
  type.Base<Background>();
  OPERATIONS(CloseLastZoomZone);
}

}  // namespace room
