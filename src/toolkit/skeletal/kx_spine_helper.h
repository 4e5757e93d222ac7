#pragma once

#include "game.h"
#include "platform/animation/skeleton_player.h"

namespace toolkit {

/// Short ways to queue, freeze and dress skeletons. All of it plays on track 0.
class KxSpineHelper {
 public:
  struct SpineAnimation {
    static void Describe(Type<SpineAnimation>& type);

    std::string animation;
    bool loop = false;
  };

  struct SpineSlotAttachment {
    std::string slotName;
    std::string attachment;  // empty: none
  };

  struct Queueing {
    /// For the last of the animations.
    std::function<void()> onComplete;
    /// Clears the track and returns to the rest pose first.
    bool clearTracks = false;
    /// For a skeleton in the interface: frozen or thawed a frame later.
    std::optional<bool> freeze;
    /// Before each of the animations.
    float delay = 0;
  };

  /// Gives their length together, without the delays; 0 when there is no player.
  static float KX_SpineAddAnimation(Ref<SkeletonPlayer> player, const List<SpineAnimation>& animations,
                                    const Queueing& how);
  /// Gives its length; in the interface, that is with `freeze` given, the delay is counted in.
  static float KX_SpineAddAnimation(Ref<SkeletonPlayer> player, const SpineAnimation& animation, const Queueing& how);
  /// Null when there is no player.
  static SkeletonTracks* KX_SpineCurrentAnimationState(Ref<SkeletonPlayer> player);

  /// `percent` runs from 0 to 1.
  static void KX_SetAnimationAtPercent(Ref<SkeletonPlayer> player, const SpineAnimation& animation, float percent,
                                       bool freeze);
  static void KX_SkipToLastFrameSpine(Ref<SkeletonPlayer> player);
  /// Takes effect a frame later, so that the pose just set is still applied. It needs the input hub to wait on.
  static void KX_FreezeSpineAnimation(Ref<SkeletonPlayer> player, bool freeze);
  static void KX_SetSlotAttachment(Skeleton& skeleton, const SpineSlotAttachment& slotAttachment, bool setToSetupPose);
};

/// Plays a list of animations over and over.
class KxSpineSkeleton final : public Component {
 public:
  static void Describe(Type<KxSpineSkeleton>& type);

  void SetLoopAnimations();
  /// Freezes it in the pose it has a frame later.
  void StopLoopAnimations() { KxSpineHelper::KX_FreezeSpineAnimation(skeleton, true); }

 private:
  Ref<SkeletonPlayer> skeleton;
  List<KxSpineHelper::SpineAnimation> animations;
};

}  // namespace toolkit
