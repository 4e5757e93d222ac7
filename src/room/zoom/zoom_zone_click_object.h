#pragma once

#include "room/interactables/clickable_object.h"

namespace room {

/// A close-up view, or the thing that is tapped to open it.
// PENDING: opening and closing.
class ZoomZoneClickObject final : public ClickableObject {
 public:
  std::string zoomZoneId = "default";
};

}  // namespace room
