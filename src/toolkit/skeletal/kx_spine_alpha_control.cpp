/*
 * Drives a skeleton's opacity from one fade routine at a time, which writes the alpha once a frame
 * until the duration has passed.
 */
#include "toolkit/skeletal/kx_spine_alpha_control.h"

namespace toolkit {

REGISTER(KxSpineAlphaControl) {
  FIELDS(skeletonAnimation, startInvisible, fadeInDelay, fadeInDuration);
  OPERATIONS(SetAlphaValue, FadeInSpine, FadeIn, FadeOut, PlaySpineAnimation);
}

void KxSpineAlphaControl::Awake() {
  if (!skeletonAnimation) skeletonAnimation = Get<KxSkeletonPlayer>();
}

void KxSpineAlphaControl::OnEnable() {
  // Looks at this component's own node, even when skeletonAnimation points to another.
  const auto own = Get<SkeletonPlayer>();
  if (startInvisible && own) own->GetSkeleton().color.a = 0;
}

void KxSpineAlphaControl::PlaySpineAnimation(const std::string& animationName) {
  KxSkeletonPlayer& player = *skeletonAnimation;
  player.PlayCustomSpineAnimation(false, 0, 0, 0, false, player.loop, player.playOnAwake, animationName,
                                  player.initialSkinName, player.maskInteraction, player.timeScale, true);
}

Routine KxSpineAlphaControl::FadeInLater() {
  co_await Seconds(fadeInDelay);
  // The wait before this is not held in `fade`, so a fade begun meanwhile does not cancel it.
  FadeIn(fadeInDuration);
}

void KxSpineAlphaControl::StartFade(float from, float to, float duration) {
  // Two fades running together would both write the alpha.
  fade.Stop();
  fade = StartRoutine(Fade(from, to, duration));
}

Routine KxSpineAlphaControl::Fade(float from, float to, float duration) {
  // A duration of 0 or less leaves the alpha untouched.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += kDeltaTime;
    SetAlphaValue(Lerp(from, to, elapsed / duration));
    co_await EndOfFrame();
  }
}

}  // namespace toolkit
