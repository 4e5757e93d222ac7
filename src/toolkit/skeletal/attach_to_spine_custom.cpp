/*
 * Looks up once, at the start, which bone carries the named slot, then copies that bone's angle
 * onto the target in every update.
 */
#include "toolkit/skeletal/attach_to_spine_custom.h"

#include "platform/animation/skeleton_player.h"

namespace toolkit {

REGISTER(AttachToSpineCustom) { FIELDS(slotName, target); }

void AttachToSpineCustom::Start() {
  const Rig& rig = *Get<SkeletonPlayer>()->rig;
  bone = rig.slots[rig.SlotIndex(slotName)].bone;
}

void AttachToSpineCustom::Update() {
  if (bone && target) target->SetAngle(Get<SkeletonPlayer>()->GetSkeleton().AngleOfBone(*bone));
}

}  // namespace toolkit
