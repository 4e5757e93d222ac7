#pragma once

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

/// Fades a skeleton over a time. Each fade runs the whole way, wherever the one before it had got to.
class KxSpineAlphaControl final : public Component {
 public:
  static void Describe(Type<KxSpineAlphaControl>& type);

  void SetAlphaValue(float alpha) { skeletonAnimation->GetSkeleton().color.a = alpha; }
  /// With the authored delay and duration.
  void FadeInSpine() { StartRoutine(FadeInLater()); }
  void FadeIn(float duration) { StartFade(0, 1, duration); }
  void FadeOut(float duration) { StartFade(1, 0, duration); }
  /// Plays it with the settings the skeleton has.
  void PlaySpineAnimation(const std::string& animationName);

 private:
  void Awake() override;
  void OnEnable() override;
  Routine FadeInLater();
  void StartFade(float from, float to, float duration);
  Routine Fade(float from, float to, float duration);

  Ref<KxSkeletonPlayer> skeletonAnimation;  // by default its own node's
  bool startInvisible = false;
  float fadeInDelay = 0;
  float fadeInDuration = 0;
  RoutineHandle fade;
};

}  // namespace toolkit
