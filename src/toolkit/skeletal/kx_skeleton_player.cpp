/*
 * Restarts a skeleton player with new settings and fades its opacity by a fixed step a frame.
 * PlayCustomSpineAnimation clears the old state, stores the settings, starts the track at the
 * wanted frame, launches the fades asked for and poses the skeleton before it returns.
 * StartFromFrame and both fades write the same opacity, so their order matters.
 */
#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

constexpr float kFramesPerSecond = 30;

REGISTER(KxSkeletonPlayer) {
  type.Base<SkeletonPlayer>();
  FIELDS(spineApplied, playOnAwake);
  OPERATIONS(PlayCustomSpineAnimation, StartFromFrame, StartFromFrameAndApplyAnim, StopAnimation, ResumeAnimation,
             FadeIn, FadeOut);
}

void KxSkeletonPlayer::PlayCustomSpineAnimation(bool fadeIn, float fadeSpeed, float fadeOutAfter, float startFromFrame,
                                                bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue,
                                                std::string name, std::string skinName, MaskInteraction mask,
                                                float timeScaleValue, bool enableOnPlay) {
  ClearState();
  if (enableOnPlay) node().SetActive(true);
  timeScale = timeScaleValue;
  maskInteraction = mask;
  animationName = std::move(name);
  initialSkinName = std::move(skinName);
  loop = loopValue;
  playOnAwake = playOnAwakeValue;

  StartFromFrame(startFromFrame);
  // Comes after StartFromFrame, which sets the opacity to 1 and would undo the fade's start at 0.
  if (fadeIn) StartRoutine(FadeIn(fadeSpeed));
  if (fadeOutAfter > 0) StartRoutine(FadeOut(fadeOutAfter, fadeSpeed, disableAfterFadeOut));
  Apply();
}

void KxSkeletonPlayer::StartFromFrame(float frame) {
  Alpha() = 1;
  // Frame 45 starts 1.5 seconds in. An unknown name leaves the tracks as they are.
  if (rig->FindAnimation(animationName)) Tracks().Play(0, animationName, loop)->time = frame / kFramesPerSecond;
}

void KxSkeletonPlayer::StartFromFrameAndApplyAnim(float frame) {
  ClearState();
  StartFromFrame(frame);
  Apply();
}

void KxSkeletonPlayer::WearSkin(const std::string& skin) {
  GetSkeleton().SetSkin(skin);
  GetSkeleton().ResetSlots();
  Apply();
}

Routine KxSkeletonPlayer::FadeIn(float fadeSpeed) {
  Alpha() = 0;
  // A fadeSpeed of 0.25 takes four steps; it must be above 0 for the loop to end.
  while (Alpha() < 1) {
    Alpha() = Clamp01(Alpha() + fadeSpeed);
    co_await NextFrame();
  }
  Alpha() = 1;
}

Routine KxSkeletonPlayer::FadeOut(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut) {
  co_await Seconds(fadeAfter);
  while (Alpha() > 0) {
    Alpha() = Clamp01(Alpha() - fadeSpeed);
    co_await NextFrame();
  }
  Alpha() = 0;
  // Without disableAfterFadeOut the node is switched on here, not left as it was.
  node().SetActive(!disableAfterFadeOut);
}

float KxSkeletonPlayer::AnimationLenght(std::string_view name) const {
  const Rig::Animation* animation = rig->FindAnimation(name);
  return animation ? animation->duration : 0;
}

}  // namespace toolkit
