/*
 * Filters contacts by the partner's name and starts one routine for each configured event. A
 * contact passes first the component's own tests and the optional lock on one partner, then, once
 * the delay is over, the event's list of names. The lock is taken in `Enter`, read in `Stay` and
 * released in `Exit`.
 */
#include "toolkit/events/kx_collision_detection.h"

#include "platform/animation/clip_player.h"
#include "platform/graphics/sprite_renderer.h"

namespace toolkit {
namespace {

// Both parameters are taken by value, because the routine goes on after the caller's references
// are gone.
Routine FireLater(CollisionEvent event, std::string partner) {
  co_await Seconds(event.delayTime);
  const bool named = !partner.empty() && event.specificObjects.Contains(partner);
  if (event.specificObjects.empty() || named) event.collisionEvent.Raise();
}

}  // namespace

REGISTER(CollisionEvent) { FIELDS(specificObjects, delayTime, collisionEvent); }

REGISTER(KxCollisionDetection) {
  FIELDS(specificInteractions, onColideWith, singleCollision, collisionEnterEvents, collisionStayEvents,
         collisionExitEvents);
  OPERATIONS(RigidBodyToStatic, RigidBodyToDynamic, SetColorTestRED, SetColorTestGreen, PlayAnimation);
}

void KxCollisionDetection::SetColorTestRED(Ref<SpriteRenderer> sprite) { sprite->color = {1, 0, 0}; }

void KxCollisionDetection::SetColorTestGreen(Ref<SpriteRenderer> sprite) { sprite->color = {0, 1, 0}; }

void KxCollisionDetection::PlayAnimation(Shared<AnimationClip> clip) {
  const auto player = Get<ClipPlayer>();
  if (!player) return;
  player->clip = std::move(clip);
  player->Play();
}

void KxCollisionDetection::Enter(const std::string& partner) {
  if (!Counts(partner)) return;
  if (specificInteractions) {
    // While the lock is held, further enters are dropped, even one from the same partner.
    if (!currentlyInteractingWith.empty()) return;
    currentlyInteractingWith = partner;
  }
  Run(collisionEnterEvents, partner);
}

void KxCollisionDetection::Stay(const std::string& partner) {
  // `Counts` is not asked here, so without the lock a stay runs for whatever partner touches the
  // node.
  if (specificInteractions && (currentlyInteractingWith.empty() || currentlyInteractingWith != partner)) return;
  Run(collisionStayEvents, partner);
}

void KxCollisionDetection::Exit(const std::string& partner, bool mustBeLockedPartner) {
  if (!Counts(partner)) return;
  if (specificInteractions) {
    if (currentlyInteractingWith.empty() || (mustBeLockedPartner && currentlyInteractingWith != partner)) return;
    currentlyInteractingWith.clear();
  }
  Run(collisionExitEvents, partner);
}

void KxCollisionDetection::Run(const List<CollisionEvent>& events, const std::string& partner) {
  // The delays run side by side: events of 1 and 3 seconds fire at 1 and 3, not at 1 and 4.
  for (const CollisionEvent& event : events) StartRoutine(FireLater(event, partner));
}

}  // namespace toolkit
