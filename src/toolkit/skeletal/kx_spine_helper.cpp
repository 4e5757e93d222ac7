/*
 * Queues, jumps and freezes animations on track 0 of a skeleton player, and builds a repeating
 * playlist on top of that. Queueing and jumping end with an advance of zero seconds, which applies
 * the new state without moving time on. Freezing goes through a routine that waits a frame first.
 * The playlist starts each new round from the completion callback of its last entry.
 */
#include "toolkit/skeletal/kx_spine_helper.h"

#include "room/input/input_manager.h"

namespace toolkit {
namespace {

// Stays short of the end: an entry of 2 seconds is put at 1.98.
constexpr float kLastFrameShare = 0.99f;

// The reference is tested after the wait, since the player may have gone in the meantime; a null
// one passed in ends here too.
Routine FreezeNextFrame(Ref<SkeletonPlayer> player, bool freeze) {
  co_await NextFrame();
  if (player) player->freeze = freeze;
}

void JumpWithin(SkeletonPlayer& player, SkeletonTracks::Entry* entry, float share) {
  if (entry) entry->time = entry->Duration() * share;
  player.Advance(0);
}

}  // namespace

REGISTER(KxSpineHelper::SpineAnimation) { FIELDS(animation, loop); }

float KxSpineHelper::KX_SpineAddAnimation(Ref<SkeletonPlayer> player, const List<SpineAnimation>& animations,
                                          const Queueing& how) {
  if (!player) return 0;
  // This only schedules the change, so the queueing and the zero advance below still reach a
  // moving player.
  if (how.freeze) KX_FreezeSpineAnimation(player, *how.freeze);
  if (how.clearTracks) {
    player->Tracks().Clear(0);
    player->GetSkeleton().ResetPose();
  }

  float length = 0;
  SkeletonTracks::Entry* last = nullptr;
  for (const SpineAnimation& each : animations) {
    SkeletonTracks::Entry* entry = player->Tracks().Queue(0, each.animation, each.loop, how.delay);
    // An animation that yields no entry adds no length and cannot become the last: 2 and 3 seconds
    // with such a one between them give 5.
    if (!entry) continue;
    length += entry->Duration();
    last = entry;
  }
  if (last && how.onComplete) last->onComplete.Add(how.onComplete);
  player->Advance(0);
  return length;
}

float KxSpineHelper::KX_SpineAddAnimation(Ref<SkeletonPlayer> player, const SpineAnimation& animation,
                                          const Queueing& how) {
  // An animation of 2 seconds with a delay of 0.5 gives 2.5 when `freeze` holds a value, even
  // false, and 2 when it holds none.
  return KX_SpineAddAnimation(player, List<SpineAnimation>{animation}, how) + (player && how.freeze ? how.delay : 0);
}

SkeletonTracks* KxSpineHelper::KX_SpineCurrentAnimationState(Ref<SkeletonPlayer> player) {
  return player ? &player->Tracks() : nullptr;
}

void KxSpineHelper::KX_SetAnimationAtPercent(Ref<SkeletonPlayer> player, const SpineAnimation& animation, float percent,
                                             bool freeze) {
  KX_FreezeSpineAnimation(player, freeze);
  JumpWithin(*player, player->Tracks().Play(0, animation.animation, animation.loop), percent);
}

void KxSpineHelper::KX_SkipToLastFrameSpine(Ref<SkeletonPlayer> player) {
  JumpWithin(*player, player->Tracks().Current(0), kLastFrameShare);
}

void KxSpineHelper::KX_FreezeSpineAnimation(Ref<SkeletonPlayer> player, bool freeze) {
  if (const auto hub = room::InputManager::instance) hub->StartRoutine(FreezeNextFrame(player, freeze));
}

void KxSpineHelper::KX_SetSlotAttachment(Skeleton& skeleton, const SpineSlotAttachment& slotAttachment,
                                         bool setToSetupPose) {
  if (!skeleton.FindSlot(slotAttachment.slotName)) return LogError("Slot {{{}}} is null", slotAttachment.slotName);
  skeleton.SetAttachment(slotAttachment.slotName, slotAttachment.attachment);
  if (setToSetupPose) skeleton.ResetPose();
}

REGISTER(KxSpineSkeleton) {
  FIELDS(skeleton, animations);
  OPERATIONS(SetLoopAnimations, StopLoopAnimations);
}

void KxSpineSkeleton::SetLoopAnimations() {
  Log("{}: the loop of {} animations starts again", node().name, animations.Count());
  // The callback may run after this component is gone, so it holds a reference that it can test,
  // not a bare pointer.
  const auto again = [self = Ref(this)] {
    if (self) self->SetLoopAnimations();
  };
  // Clearing drops the finished round, so the track does not grow with every repeat.
  KxSpineHelper::KX_SpineAddAnimation(skeleton, animations, {.onComplete = again, .clearTracks = true});
}

}  // namespace toolkit
