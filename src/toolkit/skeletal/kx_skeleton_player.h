#pragma once

#include "game.h"
#include "platform/animation/skeleton_player.h"

namespace toolkit {

/// The skeleton player of rooms and characters: it plays with fades and from a frame, and only when asked.
class KxSkeletonPlayer final : public SkeletonPlayer {
 public:
  static void Describe(Type<KxSkeletonPlayer>& type);

  /// Plays from the rest pose and poses the first frame at once. `skinName` counts from the next initialisation.
  void PlayCustomSpineAnimation(bool fadeIn, float fadeSpeed, float fadeOutAfter, float startFromFrame,
                                bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue,
                                std::string animationName, std::string skinName, MaskInteraction mask,
                                float timeScaleValue, bool enableOnPlay);
  /// Starts the current animation, at full opacity. There are 30 frames to the second.
  void StartFromFrame(float frame);
  void StartFromFrameAndApplyAnim(float frame);
  /// Changes the skin and shows it at once.
  void WearSkin(const std::string& skin);
  void StopAnimation() { Tracks().timeScale = 0; }
  void ResumeAnimation() { Tracks().timeScale = 1; }

  /// `fadeSpeed` is the step of each frame.
  Routine FadeIn(float fadeSpeed);
  Routine FadeOut(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut);

  /// In seconds; 0 for an unknown name.
  float AnimationLenght(std::string_view name) const;
  float CurrentAnimationLenght() const { return AnimationLenght(animationName); }

  /// Listeners see each pose before it is drawn, and may override its slots.
  Event<> spineApplied;
  bool playOnAwake = false;

 private:
  bool PlaysUnasked() const override { return playOnAwake; }
  void OnApplied() override { spineApplied.Raise(); }
  float& Alpha() { return GetSkeleton().color.a; }
};

}  // namespace toolkit
