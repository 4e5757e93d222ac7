/*
 * Runs the character through the level as named routines on one skeleton: intro, idle, tap and
 * outro, with a parallel intro for an optional second character. An intro step plays its
 * animation, waits, and starts the next; the last one hands over to the idle. The idle and the
 * intro share currentAnim, which counts steps first and then places in reactionId. A new action
 * stops by name the routines it replaces, because they would otherwise go on queueing animations
 * on the same track.
 */
#include "toolkit/character/kx_character_helper.h"

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"
#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/character/kx_intro_controller.h"
#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {
namespace {

constexpr const char* kIntro = "Intro";
constexpr const char* kSecondaryIntro = "SecondaryIntro";
constexpr const char* kIdle = "Idle";
constexpr const char* kTap = "Tap";
constexpr const char* kOutro = "Outro";

// The intro steps that do more than play their animation.
constexpr int kWalkStep = 0, kArrivalStep = 1, kSpeechStep = 2, kSecondSpeechStep = 4;
constexpr int kSecondarySpeechStep = 1;
constexpr int kTapAnimation = 26;
constexpr float kWalkShortening = 0.8f;

// Seconds.
constexpr float kOverlap = 0.23f;  // the next animation starts this long before one ends
constexpr float kSecondaryOverlap = 0.2f;
constexpr float kSecondaryWaitAfterWalk = 3.8f;
constexpr float kSecondaryWaitAfterCut = 2.8f;
constexpr float kVanishBeforeEnd = 0.1f;

/// Plays the animation of that name, or for an unknown one that at `index` again. Gives its length.
float PlayOn(KxSkeletonPlayer& player, int& index, const std::string& name, bool loop) {
  // An unknown name leaves the index alone: with index at 4, the name and length of animation 4
  // are used. If the index is outside the rig's list as well, the length is 0 and callers do not
  // wait for an animation.
  player.Tracks().Queue(0, name, loop);
  if (const int found = player.rig->AnimationIndex(name); found >= 0) index = found;
  if (!player.rig->animations.HasIndex(index)) return 0;
  const Rig::Animation& animation = player.rig->animations[index];
  player.SetAnimationName(animation.name);
  return animation.duration;
}

void ShowBubble(Ref<Node> bubble, const std::string& trigger = "bubble") {
  if (bubble) bubble->Get<Animator>()->SetTrigger(trigger);
}

}  // namespace

REGISTER(KX_CharacterHelper) {
  type.Base<room::MiniGameInputController>();
  FIELDS(CharacterEndPosition, KX_Character_SkeletAnimation, secondaryCharacter, speechBubbleMain, speechBubbleMain2,
         speechBubbleSecondary, trigger, introId, introId2, reactionId, outroAnimationName, secondaryCharacterIntroId,
         secondaryCharacterStartingIdle, mainCharacterSpeed, delayFinishWindow, dontFlip, onIntroFinish, afterRun,
         lookAt);
  OPERATIONS(SetGameplayAnimations, CallForIntroAnimations, CallForIntroSecondaryCharacter, CallForAnimationChange,
             CutIntroAnimsToLevelStart, SkipButtonClicked, Outro, GameOver, InvokeSoundEvent, SetSkin,
             ChangeMaskInteractionToVisibleOutsideMask, ClearState);
}

void KX_CharacterHelper::OnEnable() {
  MiniGameInputController::OnEnable();
  SetGameplayAnimations();
}

// Tap switches the node's collider off and on, so there has to be one.
void KX_CharacterHelper::Start() { node().GetOrAdd<BoxCollider>(); }

void KX_CharacterHelper::SetGameplayAnimations() {
  if (!KXIntroController::instance) return;
  reactionId = KXIntroController::instance->gamplayAnimations;
  const auto [other, own] = lookAt == LookAt::LEFT ? std::pair('R', 'L') : std::pair('L', 'R');
  for (std::string& name : reactionId) {
    // Looking LEFT, "Wave_R" becomes "Wave_L". The underscore put in front lets a bare "R" match
    // too, while "DOOR" stays as it is. An empty name cannot match, so back() is not reached for
    // it.
    if (('_' + name).ends_with(std::string{'_', other})) name.back() = own;
  }
}

void KX_CharacterHelper::CallForIntroAnimations() {
  introHasBegun = true;
  // Done before the step starts, so the default 4 gives a walk-in of 3.2 seconds.
  mainCharacterSpeed *= kWalkShortening;
  StopRoutines(kIntro);
  // A step outside the list, as with an empty intro, leads straight to the idle.
  if (!IntroSteps().HasIndex(currentAnim)) return CallForAnimationChange();
  StartRoutine(IntroStep(currentAnim), kIntro);
}

Routine KX_CharacterHelper::IntroStep(int step) {
  const std::string name = IntroSteps()[step];
  if (step == kWalkStep) {
    WalkIn(name);
    // The walk lasts as long as the movement, whatever the length of its animation.
    co_await Seconds(mainCharacterSpeed);
    afterRun.InvokeEvents();
  } else {
    Speak(step);
    // Only the arrival is left early: at a length of 2 seconds the next step starts after 1.77.
    co_await Seconds(Play(name) - (step == kArrivalStep ? kOverlap : 0));
  }
  // The step number doubles as an index into the gameplay animations, so step 2 broadcasts the
  // third name.
  if (secondaryCharacter && reactionId.HasIndex(step)) InvokeSoundEvent(reactionId[step]);
  LeaveIntroStep(step);
}

void KX_CharacterHelper::WalkIn(const std::string& name) {
  KxSkeletonPlayer& player = *KX_Character_SkeletAnimation;
  TweenMove(player.node(), CharacterEndPosition->Position(), mainCharacterSpeed).SetEase(Ease::Linear);
  // Clears the track and the pose first, so that nothing of an earlier animation is mixed into the
  // walk.
  player.Tracks().Clear(0);
  player.GetSkeleton().ResetPose();
  Play(name);
}

void KX_CharacterHelper::Speak(int step) {
  // Step 2 turns the figure round and step 4 turns it back. Turning needs a second character and
  // dontFlip unset; the first bubble appears regardless.
  const bool turns = secondaryCharacter && !dontFlip;
  if (step == kSpeechStep) {
    if (turns) Turn(true);
    ShowBubble(speechBubbleMain);
  } else if (step == kSecondSpeechStep && secondaryCharacter) {
    if (turns) Turn(false);
    ShowBubble(speechBubbleMain2);
  }
}

void KX_CharacterHelper::LeaveIntroStep(int step) {
  const int last = IntroSteps().Count() - 1;
  if (step == last) {
    // The idle reads this as its place in reactionId and has to begin at the first name.
    currentAnim = 0;
    CallForAnimationChange();
  } else {
    currentAnim = step + 1;
    CallForIntroAnimations();
  }
  // With five steps, last is 4, so this fires on leaving step 3, just after step 4 was started. An
  // intro of a single step has no step before its last, so it fires when that one ends.
  if (step + 1 == last || last == kWalkStep) onIntroFinish.InvokeEvents();
}

void KX_CharacterHelper::CallForIntroSecondaryCharacter() {
  if (!secondaryCharacter) return;
  StopRoutines(kSecondaryIntro);
  if (!secondaryCharacterIntroId.HasIndex(currentAnimSecondary)) return;
  StartRoutine(SecondaryIntroStep(currentAnimSecondary), kSecondaryIntro);
}

Routine KX_CharacterHelper::SecondaryIntroStep(int step) {
  const bool first = step == 0;
  if (step == kSecondarySpeechStep) ShowBubble(speechBubbleSecondary, trigger);
  // The first animation loops because it is held for the walk plus 3.8 seconds, not for its own
  // length: 7 seconds if mainCharacterSpeed is 3.2 by then. Later ones play once and are left 0.2
  // seconds before their end.
  const float length = PlayOn(*secondaryCharacter, currentIndexSecondary, secondaryCharacterIntroId[step], first);
  co_await Seconds(first ? mainCharacterSpeed + kSecondaryWaitAfterWalk : length - kSecondaryOverlap);

  if (++currentAnimSecondary < secondaryCharacterIntroId.Count()) {
    CallForIntroSecondaryCharacter();
  } else if (!secondaryCharacterStartingIdle.empty()) {
    PlayOn(*secondaryCharacter, currentIndexSecondary, secondaryCharacterStartingIdle, true);
  }
}

void KX_CharacterHelper::CutIntroAnimsToLevelStart() {
  // The idle counts in `currentAnim` too, so that alone does not tell a walk-in.
  if (currentAnim == kWalkStep && IsRoutineRunning(kIntro)) {
    StopRoutines(kIntro);
    // The stopped routine can no longer do this, so its remaining duties are done here.
    afterRun.InvokeEvents();
    LeaveIntroStep(kWalkStep);
  }
  if (currentAnimSecondary == 0) {
    StopRoutines(kSecondaryIntro);
    // The first step's long wait is replaced by one of 2.8 seconds, after which the second
    // character's intro goes on as usual.
    StartRoutine(LeaveSecondaryStepLate());
  }
  // Without this the walk's tween would go on moving the figure during the next animation.
  CompleteTweens(KX_Character_SkeletAnimation->node());
}

Routine KX_CharacterHelper::LeaveSecondaryStepLate() {
  co_await Seconds(kSecondaryWaitAfterCut);
  ++currentAnimSecondary;
  CallForIntroSecondaryCharacter();
}

void KX_CharacterHelper::SkipButtonClicked(const std::string& doorReaction) {
  for (const char* routine : {kIntro, kSecondaryIntro, kIdle}) StopRoutines(routine);
  Turn(false);
  Play(reactionId[0]);
  room::ReactionController::instance->InvokeReaction(doorReaction);
}

void KX_CharacterHelper::CallForAnimationChange() {
  // Two idles running at once would both advance currentAnim and queue animations, so an earlier
  // one is stopped before the new one starts.
  StopRoutines(kIntro);
  StopRoutines(kIdle);
  StartRoutine(Idle(), kIdle);
}

Routine KX_CharacterHelper::Idle() {
  while (!KX_Character_SkeletAnimation) co_await NextFrame();
  while (reactionId.HasIndex(currentAnim)) {
    const std::string name = reactionId[currentAnim];
    const float length = Play(name);
    KX_Character_SkeletAnimation->Tracks().MarkInCycle(0);
    co_await Seconds(length - kOverlap);
    InvokeSoundEvent(name);
    // Moved on only after the wait, so an idle cut off by a tap later takes up the same animation
    // again. After the last name it returns to 0.
    currentAnim = (currentAnim + 1) % reactionId.Count();
  }
}

void KX_CharacterHelper::Pressed(Vec3 position, const Hit& hit) {
  MiniGameInputController::Pressed(position, hit);
  // The hit is matched by name, so another node of the same name counts too. The tap's animation
  // is at index 26, so a list of fewer than 27 names gives no reaction.
  if (leaving || !hit.node || hit.node->name != node().name || !reactionId.HasIndex(kTapAnimation)) return;
  StopRoutines(kIdle);
  StartRoutine(Tap(), kTap);
}

Routine KX_CharacterHelper::Tap() {
  // Keeps further taps from restarting the routine while it plays.
  Get<Collider>()->SetEnabled(false);
  KX_Character_SkeletAnimation->ClearState();
  co_await Seconds(Play(reactionId[kTapAnimation]) - kOverlap);
  Get<Collider>()->SetEnabled(true);
  // A tap does not stop the intro, which starts the idle by itself at its end. Calling this during
  // the intro would cut it off.
  if (!IsRoutineRunning(kIntro)) CallForAnimationChange();
}

void KX_CharacterHelper::StopActing() {
  shell::TimerController::timerStop->Raise();
  // A tap stopped midway never gets to switch the collider back on, so it is done here. The check
  // has to come before the stop, after which the tap no longer counts as running.
  if (IsRoutineRunning(kTap)) Get<Collider>()->SetEnabled(true);
  for (const char* routine : {kIdle, kIntro, kTap, kOutro}) StopRoutines(routine);
}

void KX_CharacterHelper::Outro() {
  StopActing();
  StartRoutine(Leave(), kOutro);
}

Routine KX_CharacterHelper::Leave() {
  using enum shell::DialogIDs;
  Log("The character leaves");
  leaving = true;
  Turn(false);
  KX_Character_SkeletAnimation->ClearState();
  const float endTime = Play(outroAnimationName);
  if (const auto rules = room::SingleLevelController::instance) {
    Log("The level ends in {} s", endTime);
    // The rules get the animation's full length, while the figure vanishes 0.1 seconds before
    // that.
    rules->GuyWentIntoLoo(endTime);
  }
  for (const auto dialog : {GamePlayMenu, MainShopDialog, PauseDialog}) shell::CloseDialog(dialog);

  co_await Seconds(endTime - kVanishBeforeEnd);
  // Sent directly, since InvokeSoundEvent would send it a frame later, when the node is already
  // switched off.
  room::ReactionController::instance->InvokeReaction(room::kNpcEnteredDoor);
  node().SetActive(false);
}

void KX_CharacterHelper::GameOver() {
  StopActing();
  KX_Character_SkeletAnimation->ClearState();
  Play(gameOverAnimationName);
  gameOver = true;
}

void KX_CharacterHelper::CarryOn() {
  // The flag is cleared as it is read, so a second call does not restart the idle.
  if (std::exchange(gameOver, false)) CallForAnimationChange();
}

void KX_CharacterHelper::InvokeSoundEvent(const std::string& reaction) { StartRoutine(Broadcast(reaction)); }

// Takes the name by value, because the caller's string may be gone when the routine resumes a
// frame later.
Routine KX_CharacterHelper::Broadcast(std::string reaction) {
  co_await NextFrame();
  room::ReactionController::instance->InvokeReaction(reaction);
}

void KX_CharacterHelper::SetSkin(const std::string& skin) { KX_Character_SkeletAnimation->WearSkin(skin); }

void KX_CharacterHelper::ChangeMaskInteractionToVisibleOutsideMask() {
  KX_Character_SkeletAnimation->maskInteraction = MaskInteraction::VisibleOutsideMask;
}

void KX_CharacterHelper::ClearState(Ref<KxSkeletonPlayer> skeleton) { skeleton->ClearState(); }

float KX_CharacterHelper::Play(const std::string& name) {
  return PlayOn(*KX_Character_SkeletAnimation, currentIndex, name, false);
}

void KX_CharacterHelper::Turn(bool turned) {
  // The flip multiplies x by -1, so repeating it for the same direction would turn the figure
  // back.
  if (std::exchange(turnedNPC, turned) == turned) return;
  Node& figure = KX_Character_SkeletAnimation->node();
  figure.SetLocalScale(figure.LocalScale() * Vec3(-1, 1, 1));
}

}  // namespace toolkit
