/*
 * Passes each event of the skeleton's tracks on to the reaction controller under the same name.
 * `InvokeSoundEvent` is the common way in, for the handler and for callers outside.
 */
#include "toolkit/skeletal/kx_spine_skeleton_events.h"

#include "platform/animation/skeleton_player.h"
#include "room/reactions/reaction_controller.h"

namespace toolkit {

REGISTER(KxSpineSkeletonEvents) {
  FIELDS(reactionId);
  OPERATIONS(InvokeSoundEvent);
}

void KxSpineSkeletonEvents::Start() {
  Get<SkeletonPlayer>()->Tracks().onEvent.Add(this, [this](const std::string& name) {
    if (!reactionId.Contains(name)) reactionId.push_back(name);
    InvokeSoundEvent(name);
  });
}

void KxSpineSkeletonEvents::InvokeSoundEvent(const std::string& reaction) { StartRoutine(Broadcast(reaction)); }

// Taken by value, because the caller's string may be gone when the routine resumes.
Routine KxSpineSkeletonEvents::Broadcast(std::string reaction) {
  co_await NextFrame();
  room::ReactionController::instance->InvokeReaction(reaction);
}

}  // namespace toolkit
