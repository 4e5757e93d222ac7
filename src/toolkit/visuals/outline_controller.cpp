/*
 * Writes the alpha inherited from the base fade into this node's sprite, over white.
 */
#include "toolkit/visuals/outline_controller.h"

#include "platform/graphics/sprite_renderer.h"

namespace toolkit {

REGISTER(OutlineController) { type.Base<room::CustomZoomZoneFade>(); }

void OutlineController::SetAlpha() { Get<SpriteRenderer>()->color = Color::White().WithAlpha(alpha); }

}  // namespace toolkit
