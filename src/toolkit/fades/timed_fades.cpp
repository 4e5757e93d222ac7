/*
 * Runs fades on a counter in seconds, `lerpValue`, which `Rise` counts up and `Fall` counts down
 * while `Show` puts on the matching alpha. `Prepare` is awaited before the first step: the canvas
 * group resets the counter and waits there, while the image keeps its counter and notes its
 * colour.
 */
#include "toolkit/fades/timed_fades.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace toolkit {

REGISTER(TimedFade) {
  FIELDS(secondsToFade, maxAlpha);
  OPERATIONS(FadeIn, FadeOut, StopFadeCorotuine);
}

REGISTER(FadeInOutCanvasGroup) {
  type.Base<TimedFade>();
  FIELDS(fadeOffsetInterval);
  OPERATIONS(SetCanvasGroupAlpha);
  type.Require("its node needs a CanvasGroup", [](const Component& self) { return bool(self.Get<CanvasGroup>()); });
}

REGISTER(ImageFade) {
  type.Base<TimedFade>();
  OPERATIONS(SetImageAlpha);
  type.Require("its node needs an Image", [](const Component& self) { return bool(self.Get<Image>()); });
}

void TimedFade::Replace(Routine next) {
  // Two running fades would both step `lerpValue`, so the old one has to stop first.
  fade.Stop();
  fade = StartRoutine(std::move(next));
}

Routine TimedFade::Rise() {
  co_await Prepare(/*rising=*/true);
  while (lerpValue <= secondsToFade) {
    // With `maxAlpha` 204 and 2 seconds to fade, one second in gives half of 0.8, which is 0.4.
    Show(Lerp(0.f, GetMaxAlpha(), lerpValue / secondsToFade));
    lerpValue += kDeltaTime;
    co_await NextFrame();
  }
  Show(GetMaxAlpha());
}

Routine TimedFade::Fall() {
  co_await Prepare(/*rising=*/false);
  while (lerpValue > 0) {
    Show(Lerp(0.f, GetMaxAlpha(), lerpValue / secondsToFade));
    lerpValue -= kDeltaTime;
    co_await NextFrame();
  }
  Show(0);
}

Routine FadeInOutCanvasGroup::Prepare(bool rising) {
  lerpValue = rising ? 0 : secondsToFade;
  // The empty step makes this a plain wait.
  return Over(fadeOffsetInterval, [](float) {});
}

void FadeInOutCanvasGroup::SetCanvasGroupAlpha(float alpha) { Get<CanvasGroup>()->alpha = alpha; }

Routine ImageFade::Prepare(bool /*rising*/) {
  tempColor = Get<Image>()->color;
  return {};
}

// The noted colour is written back on each step, so a tint set during a fade does not last.
void ImageFade::Show(float alpha) { Get<Image>()->color = tempColor.WithAlpha(alpha); }

void ImageFade::SetImageAlpha(float alpha) { Get<Image>()->color.a = alpha; }

}  // namespace toolkit
