#pragma once

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

/// Hides and restores slots of its node's skeleton, for good if need be, and plays its animations.
class CustomSpineActions final : public Component {
 public:
  struct ListToEnable {
    static void Describe(Type<ListToEnable>& type);

    List<std::string> listOfSlots;
  };

  static void Describe(Type<CustomSpineActions>& type);

  /// Empties the slot and makes it transparent.
  void DisableSlot(const std::string& nameOfSlot);
  /// Gives a slot of `editParts` back what it showed at the start, but not its opacity.
  void EnableSlot(const std::string& nameOfSlot);
  void EnableListPart(int index);
  void EnableAll();

  // These hold against whatever an animation keys.
  void DisablePermanently(const std::string& nameOfSlot);
  void EnablePermanently(const std::string& nameOfSlot);
  /// Only lifts the ban: the slot stays empty.
  void EnableSlotThatWasPermanentlyDisabled(const std::string& nameOfSlot);

  /// Looping, with no fades.
  void PlayAnimation(const std::string& anim);
  void PlayAnimationWith(const std::string& anim, bool fadeIn, float fadeSpeed, float fadeOutAfter, int startFromFrame,
                         bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue, const std::string& skinName,
                         MaskInteraction maskInteraction, float timeScale);
  void StopAnimation() { Get<KxSkeletonPlayer>()->StopAnimation(); }
  void ResumeAnimation() { Get<KxSkeletonPlayer>()->ResumeAnimation(); }

 private:
  void Start() override;
  void LateUpdate() override { SpineChanged(); }
  void SpineChanged();
  /// Null before the start, and for an unknown name.
  Skeleton::Slot* FindSlot(const std::string& name) const;

  List<std::string> editParts;
  List<std::string> disableOnStartParts;
  List<ListToEnable> listToEnable;
  List<std::string> permanentlyDisabled;
  bool hasPermanentlyDisabled = false;
  List<std::string> permanentlyEnabled;
  bool hasPermanentlyEnabled = false;

  Ref<KxSkeletonPlayer> mySkeletonAnimation;
  List<const Rig::Attachment*> attachments;  // what each of `editParts` showed at the start
};

}  // namespace toolkit
