/*
 * Moves an alpha value between 0 and 1 frame by frame and hands each step to SetAlpha, which
 * derived classes override to draw it.
 */
#include "room/zoom/zoom_zone_looks.h"

namespace room {

REGISTER(SkipAddingZoomZoneMaterial) { FIELDS(onOpen, onClose); }

REGISTER(CustomZoomZoneFade) {
  FIELDS(alpha, fadeSpeed);
  OPERATIONS(FadeIn, FadeOut);
  type.Require("fadeSpeed must be above 0", [](const CustomZoomZoneFade& fade) { return fade.fadeSpeed > 0; });
}

void CustomZoomZoneFade::FadeIn() { StartRoutine(Fade(0, 1), "FadeInCor"); }

void CustomZoomZoneFade::FadeOut() { StartRoutine(Fade(1, 0), "FadeOutCor"); }

Routine CustomZoomZoneFade::Fade(float from, float to) {
  for (float elapsed = 0; elapsed <= fadeSpeed; elapsed += kDeltaTime) {
    alpha = Lerp(from, to, elapsed / fadeSpeed);
    SetAlpha();
    co_await NextFrame();
  }
  // Elapsed time seldom lands exactly on fadeSpeed, so the loop can stop short of `to`; this sets
  // the exact end value.
  alpha = to;
  SetAlpha();
}

}  // namespace room
