/*
 * Changes which attachments a skeleton's slots show, and keeps chosen changes in force while
 * animations play. Start records what the editable slots show, EnableSlot puts that back, and
 * DisableSlot empties a slot. SpineChanged reapplies the permanent lists, both when the player
 * reports a new pose and in LateUpdate, so that an animation's own keys do not win.
 */
#include "toolkit/skeletal/custom_spine_actions.h"

namespace toolkit {

REGISTER(CustomSpineActions::ListToEnable) { FIELDS(listOfSlots); }

REGISTER(CustomSpineActions) {
  FIELDS(editParts, disableOnStartParts, listToEnable, permanentlyDisabled, hasPermanentlyDisabled, permanentlyEnabled,
         hasPermanentlyEnabled);
  OPERATIONS(DisableSlot, EnableSlot, EnableListPart, EnableAll, DisablePermanently, EnablePermanently,
             EnableSlotThatWasPermanentlyDisabled, PlayAnimation, StopAnimation, ResumeAnimation);
  type.Operation("PlayAnimation", &CustomSpineActions::PlayAnimationWith);
}

void CustomSpineActions::Start() {
  mySkeletonAnimation = Get<KxSkeletonPlayer>();
  for (const std::string& name : editParts) {
    const Skeleton::Slot* slot = FindSlot(name);
    if (!slot) Fault(fmt::format("the rig has no slot \"{}\"", name));
    // Runs parallel to editParts, and is filled before the loop below empties any slot, so a part
    // hidden at the start can still be restored.
    attachments.push_back(slot->attachment);
  }
  for (const std::string& name : disableOnStartParts) mySkeletonAnimation->GetSkeleton().SetAttachment(name, "");
  mySkeletonAnimation->spineApplied.Add(this, &CustomSpineActions::SpineChanged);
}

void CustomSpineActions::DisableSlot(const std::string& nameOfSlot) {
  Skeleton::Slot* slot = FindSlot(nameOfSlot);
  if (!slot) return;
  slot->color.a = 0;
  slot->attachment = nullptr;
}

void CustomSpineActions::EnableSlot(const std::string& nameOfSlot) {
  const int index = editParts.IndexOf(nameOfSlot);
  // Before Start the list is empty and nothing happens; afterwards a valid index means that Start
  // found the slot, so FindSlot's result needs no test.
  if (attachments.HasIndex(index)) FindSlot(nameOfSlot)->attachment = attachments[index];
}

void CustomSpineActions::EnableListPart(int index) {
  for (const std::string& name : listToEnable[index].listOfSlots) EnableSlot(name);
}

void CustomSpineActions::EnableAll() {
  Log("{}: showing every slot it changes", node().name);
  for (const std::string& name : editParts) {
    // EnableSlot itself does not look at the ban; without this test a banned slot would show until
    // the next SpineChanged.
    if (!hasPermanentlyDisabled || !permanentlyDisabled.Contains(name)) EnableSlot(name);
  }
}

void CustomSpineActions::DisablePermanently(const std::string& nameOfSlot) {
  // Takes effect at the next SpineChanged.
  permanentlyDisabled.push_back(nameOfSlot);
  hasPermanentlyDisabled = true;
}

void CustomSpineActions::EnablePermanently(const std::string& nameOfSlot) {
  permanentlyEnabled.push_back(nameOfSlot);
  hasPermanentlyEnabled = true;
}

void CustomSpineActions::EnableSlotThatWasPermanentlyDisabled(const std::string& nameOfSlot) {
  if (!hasPermanentlyDisabled) return;
  permanentlyDisabled.Remove(nameOfSlot);
  hasPermanentlyDisabled = !permanentlyDisabled.empty();
}

void CustomSpineActions::PlayAnimation(const std::string& anim) {
  PlayAnimationWith(anim, false, 0, 0, 0, false, true, true, "", MaskInteraction::None, 1);
}

void CustomSpineActions::PlayAnimationWith(const std::string& anim, bool fadeIn, float fadeSpeed, float fadeOutAfter,
                                           int startFromFrame, bool disableAfterFadeOut, bool loopValue,
                                           bool playOnAwakeValue, const std::string& skinName,
                                           MaskInteraction maskInteraction, float timeScale) {
  // Fetches the player itself, so it does not depend on Start having run.
  Get<KxSkeletonPlayer>()->PlayCustomSpineAnimation(fadeIn, fadeSpeed, fadeOutAfter, static_cast<float>(startFromFrame),
                                                    disableAfterFadeOut, loopValue, playOnAwakeValue, anim, skinName,
                                                    maskInteraction, timeScale, true);
}

void CustomSpineActions::SpineChanged() {
  // The flags are authored along with the lists: names in a list have no effect while its flag is
  // false. Enabling comes second, so a slot named in both lists gets its attachment back.
  if (hasPermanentlyDisabled) {
    for (const std::string& name : permanentlyDisabled) DisableSlot(name);
  }
  if (hasPermanentlyEnabled) {
    for (const std::string& name : permanentlyEnabled) EnableSlot(name);
  }
}

Skeleton::Slot* CustomSpineActions::FindSlot(const std::string& name) const {
  return mySkeletonAnimation ? mySkeletonAnimation->GetSkeleton().FindSlot(name) : nullptr;
}

}  // namespace toolkit
