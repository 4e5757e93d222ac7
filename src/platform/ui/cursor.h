#pragma once

#include "platform/graphics/sprite.h"

namespace platform {

/// Shows a sprite as the mouse cursor; an empty one brings the system's back. `hotSpot` is the pixel that points, from
/// the top left. Where there is no mouse nothing happens.
void SetCursor(const Sprite& sprite, Vec2 hotSpot = Vec2(0));

}  // namespace platform
