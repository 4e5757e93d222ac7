/*
 * Moves one counter, `lerpValue`, up or down by the frame time and maps it to the image's alpha,
 * so a fade reversed halfway turns back from there.
 */
#include "toolkit/fades/image_fade.h"

#include "platform/ui/image.h"

namespace toolkit {

REGISTER(ImageFade) {
  FIELDS(secondsToFade, maxAlpha);
  OPERATIONS(FadeIn, FadeOut, StopFadeCorotuine, SetImageAlpha);
}

void ImageFade::FadeIn() {
  fade.Stop();
  fade = StartRoutine(Fade(true));
}

void ImageFade::FadeOut() {
  fade.Stop();
  fade = StartRoutine(Fade(false));
}

void ImageFade::SetImageAlpha(float alpha) { Get<Image>()->color.a = alpha; }

Routine ImageFade::Fade(bool in) {
  while (in ? lerpValue <= secondsToFade : lerpValue > 0) {
    SetImageAlpha(Lerp(0.f, GetMaxAlpha(), lerpValue / secondsToFade));
    lerpValue += in ? kDeltaTime : -kDeltaTime;
    co_await NextFrame();
  }
  // The counter rarely lands exactly on its end, so the final alpha is set outright.
  SetImageAlpha(in ? GetMaxAlpha() : 0);
}

}  // namespace toolkit
