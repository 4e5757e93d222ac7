/*
 * Lets clips and bindings act on the node's animator and clip player, and raises entries from two
 * lists that share one index: the timed `eventSystem` and the plain `events`.
 */
#include "toolkit/events/kx_animation_editor.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace toolkit {

REGISTER(KxAnimationEditor) {
  FIELDS(events, eventSystem);
  OPERATIONS(SetAnimatorBoolTrue, SetAnimatorBoolFalse, InvokeEvent, InvokeAll, PlayAnimation);
  type.Operation("TriggerAll", &KxAnimationEditor::InvokeAll);
}

REGISTER(AnimationsController) {
  FIELDS(animationsEvent);
  OPERATIONS(InvokeAnimation);
}

void KxAnimationEditor::SetAnimatorBoolTrue(const std::string& name) {
  // A node without an animator ignores the call.
  if (const auto animator = Get<Animator>()) animator->SetBool(name, true);
}

void KxAnimationEditor::SetAnimatorBoolFalse(const std::string& name) {
  if (const auto animator = Get<Animator>()) animator->SetBool(name, false);
}

void KxAnimationEditor::InvokeEvent(int eventIndex) {
  eventSystem.InvokeEvents(eventIndex);
  // The lists may differ in length: with two timed events and four plain ones, index 3 raises only
  // a plain one.
  if (events.HasIndex(eventIndex)) events[eventIndex].Raise();
}

void KxAnimationEditor::InvokeAll() {
  for (const Event<>& event : events) event.Raise();
  eventSystem.InvokeEvents();
}

void KxAnimationEditor::PlayAnimation() {
  if (const auto player = Get<ClipPlayer>()) player->Play();
}

}  // namespace toolkit
