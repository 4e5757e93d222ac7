/*
 * Plays the effects of a reaction object when `ReactionController` broadcasts a matching id.
 * `InitializeListeners` subscribes `PlayHint`, which picks the effects and hands them to `Play`.
 * From there most become a routine that waits for the delay and calls `Perform`, while skeletal
 * animations take their own path, whose routines are kept so that they can be stopped. All
 * routines run on the controller and work on copies, because the object may be gone before they
 * end. `CalculateDelay` estimates the same effects' length for the tutorial's hint, so a change in
 * timing here concerns both.
 */
#include "room/reactions/reaction_object.h"

#include "platform/animation/animator.h"
#include "room/input/input_manager.h"
#include "room/reactions/effect_form.h"
#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "room/zoom/zoom_zone_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/skeletal/custom_animation_object.h"
#include "toolkit/skeletal/kx_skeleton_player.h"

namespace room {
namespace {

using shell::SoundManager;
using toolkit::CustomAnimationObject;

// Stands in for the length of an `Animation` effect, which is not looked up in the animator.
constexpr float kAssumedAnimationSeconds = 2;
constexpr float kSettleSeconds = 1;

// What each effect does once its delay is over. `own`, the reaction object's node, may be gone by then.

void ToggleObject(const ReactionEvent& effect, Ref<Node> own) {
  const Ref<Node> target = effect.toogleSelf ? own : effect.objectToToggle;
  if (!target) return LogError("Reaction object to toggle is empty!");
  // Flips the node's own switch, so the result does not depend on whether a parent is hidden.
  target->SetActive(!target->IsActiveSelf());
}

void PlayAnimation(const ReactionEvent& effect, Ref<Node> own) {
  const Ref<Animator> animator = own ? own->Get<Animator>() : nullptr;
  if (!animator) return;
  const std::string& name = effect.parameterName;
  switch (effect.parameterType) {
    case AnimParameterType::Trigger:
      return animator->SetTrigger(name);
    case AnimParameterType::Bool:
      return animator->SetBool(name, !animator->GetBool(name));
    case AnimParameterType::Integer:
      // Text that is not a number leaves the parameter as it was; the same holds for `Float`.
      if (const auto value = ParseInt(effect.parameterValue)) animator->SetInteger(name, *value);
      return;
    case AnimParameterType::Float:
      if (const auto value = ParseFloat(effect.parameterValue)) animator->SetFloat(name, *value);
      return;
    case AnimParameterType::String:
      return animator->Play(name);
  }
}

void PlayCustomAnimation(const ReactionEvent& effect, Ref<Node> own) {
  if (!own) return;
  const auto animation = own->Get<CustomAnimationObject>();
  if (!animation) return LogError("Missing CustomAnimationObject on {}", own->name);
  animation->PlayCustomAnimation(effect.reactionId);
}

// Takes a copy, so that the drawn sound can be put into `soundItem` without changing the authored
// effect.
void PlaySound(ReactionEvent effect) {
  if (effect.playRandomSounds) {
    if (effect.randomSounds.empty()) return;
    effect.soundItem = Random::Pick(effect.randomSounds);
  }
  if (SoundManager::instance) SoundManager::instance->PlayReactionSound(effect);
}

void CloseZoomZones(const ReactionEvent& effect) {
  if (effect.closeAllZoomZones) {
    ZoomZoneController::instance->CloseAllZoomZones({}, !effect.disableZoomZone, true);
  } else {
    ZoomZoneController::instance->CloseLastZoomZone(!effect.disableZoomZone);
  }
}

void Perform(const ReactionEvent& effect, Ref<Node> own) {
  switch (effect.reactionType) {
    case ReactionType::Toggle:
      return ToggleObject(effect, own);
    case ReactionType::Animation:
      return PlayAnimation(effect, own);
    case ReactionType::Event:
      return effect.multiEvent.Raise();
    case ReactionType::CustomAnimation:
      return PlayCustomAnimation(effect, own);
    case ReactionType::PlaySound:
      return PlaySound(effect);
    case ReactionType::StopSound:
      if (SoundManager::instance) SoundManager::instance->StopReactionSound(effect);
      return;
    case ReactionType::SendMessage:
      if (const Ref<Node> target = FindNode(effect.scriptName)) CallOnComponents(*target, effect.functionName);
      return;
    case ReactionType::BlockClick:
      return InputManager::instance->DisableInputsForDuration(effect.blockClickFor);
    case ReactionType::CloseZoomZone:
      return CloseZoomZones(effect);
    case ReactionType::BlockCloseZoomZone:
      return ZoomZoneController::instance->DisableCloseZoomZoneForDuration(effect.blockClickFor);
    case ReactionType::Story:
      return shell::ShowDialog(shell::DialogIDs::TutorialDialog);
    case ReactionType::CustomAction:
    case ReactionType::SpineAnimation:
      // `Play` deals with both types itself, so neither arrives here.
      return;
  }
}

// The parameters are values because the routine outlives the call; a reference could dangle after
// the wait.
Routine PerformWithDelay(ReactionEvent effect, Ref<Node> own) {
  co_await Seconds(effect.delay);
  Perform(effect, own);
}

Routine PlaySpineSound(ReactionEvent::RandomSpineSound sound) {
  co_await Seconds(sound.randomDelay);
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound.randomSoundItem);
}

void StopAll(const List<RoutineHandle>& routines) {
  for (const RoutineHandle& routine : routines) routine.Stop();
}

void Keep(List<RoutineHandle>& routines, Routine routine) {
  // Finished routines are dropped at each addition, so the list does not grow with the number of
  // effects played.
  routines.RemoveIf([](const RoutineHandle& kept) { return !kept.IsRunning(); });
  routines.push_back(ReactionController::instance->StartRoutine(std::move(routine)));
}

bool PlaysInThisLevel(const ReactionEvent& effect) {
  if (!effect.isLevelDependant) return true;
  const auto rules = SingleLevelController::instance;
  // While no level is known, an effect tied to one does not play.
  return rules && rules->level && rules->level->levelName == effect.levelName;
}

}  // namespace

REGISTER(ReactionObject) {
  FIELDS(reactionEvents);
  OPERATIONS(InitializeListeners, RemoveListeners, PlayHint, StopAllSpineCoroutines);
  type.Shorthand(&ExpandEffects);
}

REGISTER(AddReactionObjectListener) {}

void ReactionObject::InitializeAllBelow(const Node& root) {
  for (const auto& object : root.GetAllInChildren<ReactionObject>(Search::IncludeInactive)) {
    object->InitializeListeners();
  }
}

void ReactionObject::InitializeListeners() {
  // The flag makes repeated calls harmless, where a second subscription would play each effect
  // twice. Without a controller it stays false, so a later call can still succeed.
  if (hasListeners || !ReactionController::instance) return;
  hasListeners = true;
  ReactionController::instance->hint.Add(this, &ReactionObject::PlayHint);
}

void ReactionObject::RemoveListeners() {
  hasListeners = false;
  if (ReactionController::instance) ReactionController::instance->hint.Remove(this);
}

void ReactionObject::PlayHint(const std::string& reactionId, CompletionType completionType) {
  for (const ReactionEvent& effect : reactionEvents) {
    // Matching effects all start their delays now, not one after another: with delays of 0 and
    // 0.5, the second comes half a second after the reaction.
    if (effect.reactionId == reactionId && effect.completionType == completionType && PlaysInThisLevel(effect)) {
      Play(effect);
    }
  }
}

void ReactionObject::Play(const ReactionEvent& effect) {
  switch (effect.reactionType) {
    case ReactionType::CustomAction:
      return LogError("This hint type doesn't exist");
    case ReactionType::SpineAnimation:
      return PlaySpineAnimation(effect);
    case ReactionType::Animation:
      // Checked again in `PlayAnimation`, since the node can vanish during the delay.
      if (!Get<Animator>()) return Log("animator je null {}", node().name);
      break;
    case ReactionType::Event:
      // The countdown must not run out while the character is on the way to the door.
      for (const Binding& binding : effect.multiEvent.Bindings()) {
        // Raised at once, without waiting for the effect's delay.
        if (EqualsIgnoringCase(binding.operation, "Outro")) shell::TimerController::timerStop->Raise();
      }
      break;
    case ReactionType::CloseZoomZone:
      // Input is off for as long as the zoom zone waits to close.
      InputManager::instance->DisableInputsForDuration(effect.delay);
      break;
    default:
      break;
  }
  ReactionController::instance->StartRoutine(PerformWithDelay(effect, node()));
}

void ReactionObject::PlaySpineAnimation(const ReactionEvent& effect) {
  const auto skeleton = SkeletonOf(effect);
  if (!skeleton) {
    return LogError("{}", effect.spineAnimationOnThisObject ? "Can't find spine animation on this object"
                                                            : "Object with spine animation is empty");
  }
  // Copied before `Keep` adds the new routine to the same list, or the routine would stop itself.
  // If A and B are waiting when C overrides, C holds just those two, and a D started later is left
  // alone.
  const List<RoutineHandle> overridden = effect.overrideOtherAnims ? spineAnimCoroutines : List<RoutineHandle>();
  Keep(spineAnimCoroutines, PlaySkeleton(this, effect, skeleton, overridden));
}

Routine ReactionObject::PlaySkeleton(Ref<ReactionObject> owner, ReactionEvent effect,
                                     Ref<toolkit::KxSkeletonPlayer> skeleton, List<RoutineHandle> overridden) {
  co_await Seconds(effect.delay);
  // Only now, after its own delay, does the effect cancel the earlier ones; those that came due in
  // the meantime have already played.
  StopAll(overridden);
  if (owner && effect.overrideOtherAnims) StopAll(owner->spineSounds);
  const List<std::string>& names = effect.randomAnimationNames;
  if (!skeleton || (effect.playRandomAnimations && names.empty())) co_return;

  // One draw picks both the animation and its sound. It is -1 for a fixed animation, which
  // therefore gets no random sound, and with three names but two sounds the third animation plays
  // without one.
  const int drawn = effect.playRandomAnimations ? Random::Range(0, names.Count()) : -1;
  skeleton->PlayCustomSpineAnimation(effect.fadeIn, effect.fadeSpeed, effect.fadeOutAfter, effect.startFromFrame,
                                     effect.disableAfterFadeOut, effect.loop, effect.playOnAwake,
                                     drawn < 0 ? effect.animationName : names[drawn], effect.skinName,
                                     effect.maskInteraction, effect.timeScale, effect.enableObjectIfDisabled);
  if (!effect.playRandomSpineSound || !effect.randomSpineSounds.HasIndex(drawn)) co_return;
  Routine sound = PlaySpineSound(effect.randomSpineSounds[drawn]);
  // Kept with the owner, the sound can be stopped by `StopAllSpineCoroutines` or an overriding
  // effect. With the owner gone, this routine waits for it instead.
  if (owner) {
    Keep(owner->spineSounds, std::move(sound));
  } else {
    co_await std::move(sound);
  }
}

void ReactionObject::StopAllSpineCoroutines() {
  StopAll(spineAnimCoroutines);
  StopAll(spineSounds);
}

Ref<toolkit::KxSkeletonPlayer> ReactionObject::SkeletonOf(const ReactionEvent& effect) const {
  return effect.spineAnimationOnThisObject ? Get<toolkit::KxSkeletonPlayer>() : effect.objectWithSpineAnimation;
}

// Gives the seconds until the last effect with this id is over, plus the settling time. An
// `Animation` delayed by 0.5 ends at 2.5 and a `BlockClick` of 1 second delayed by 1 ends at 2, so
// the result is 3.5. An object with no such effect still answers 1.
float ReactionObject::CalculateDelay(const std::string& reactionId) const {
  float longest = 0;
  for (const ReactionEvent& effect : reactionEvents) {
    if (effect.reactionId != reactionId) continue;
    // `Duration` uses this component without a test, so the effect must be passed over here when
    // it is absent.
    if (effect.reactionType == ReactionType::CustomAnimation && !Get<CustomAnimationObject>()) continue;
    longest = std::max(longest, effect.delay + Duration(effect));
  }
  return longest + kSettleSeconds;
}

float ReactionObject::Duration(const ReactionEvent& effect) const {
  switch (effect.reactionType) {
    case ReactionType::Animation:
      return kAssumedAnimationSeconds;
    case ReactionType::BlockClick:
      return effect.blockClickFor;
    case ReactionType::CustomAnimation: {
      float longest = 0;
      for (const auto& animation : Get<CustomAnimationObject>()->animations) {
        // One id can start several animations, and the longest decides.
        if (animation.reactionId == effect.reactionId) longest = std::max(longest, animation.timeLength);
      }
      return longest;
    }
    case ReactionType::SpineAnimation: {
      const auto skeleton = SkeletonOf(effect);
      if (!skeleton || (effect.playRandomAnimations && effect.randomAnimationNames.empty())) return 0;
      // The draw has not happened yet, so the first name stands for whichever will be played.
      const std::string& name = effect.playRandomAnimations ? effect.randomAnimationNames[0] : effect.animationName;
      // A 3-second animation at a scale of 1.5 takes 2 seconds.
      return skeleton->AnimationLenght(name) / effect.timeScale;
    }
    default:
      // Sounds, toggles and the other types count as over once their delay has passed.
      return 0;
  }
}

bool ReactionObject::HasReactionWithID(const std::string& id) const {
  // True for a match under any completion type or level.
  return reactionEvents.Any([&](const ReactionEvent& effect) { return effect.reactionId == id; });
}

}  // namespace room
