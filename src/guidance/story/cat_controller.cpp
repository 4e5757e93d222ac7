/*
 * Plays the cat's acts as routines that set one animator integer and wait out the act's seconds.
 * Two flags decide what may interrupt: animationInProgress marks a stretch that must run out, and
 * isSleeping lasts from dozing off to waking. An act hands over to a new idle when it ends, so the
 * cat keeps moving without outside calls. A separate delayed call, put off at each pointer
 * release, sends it to sleep.
 */
#include "guidance/story/cat_controller.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace guidance {
namespace {

using Act = CatController::Act;

constexpr Act kUsualIdle{11, 3}, kSecondIdle{0, 5.66f}, kThirdIdle{1, 8.33f};
constexpr Act kFallingAsleep{4, 2.5f}, kSleeping{2, 1}, kWaking{3, 2.8f};
constexpr Act kTapped{12, 4.66f};
constexpr Act kApplause{6, 3.3f, "Applause"}, kFingerSnap{6, 2.95f, "FingerSnap"};
constexpr Act kFirstFishCatch{7, 3.8f, "FishCatch1"}, kSecondFishCatch{8, 3.8f, "FishCatch2"};
constexpr Act kMouseCatch{9, 3.8f, "MouseCatch"}, kSmile{10, 3, "Smile"}, kNegative{15, 3.9f, "Negative"};

constexpr float kIdleLeadIn = 1;  // comes before an idle's own seconds, and counts as busy
constexpr float kSleepAfter = 20;
constexpr float kRestAfterTap = 10;
constexpr int kNegativeActionsBorne = 5;
constexpr std::string_view kIdleRoutine = "Idle";

Act RandomIdle() {
  // A draw of 79 gives the usual idle, 80 to 89 the second, and 90 or more the third.
  const int percent = Random::Range(0, 100);
  return percent < 80 ? kUsualIdle : percent < 90 ? kSecondIdle : kThirdIdle;
}

}  // namespace

REGISTER(CatController) {
  FIELDS(catAnimator, animatorParameter);
  OPERATIONS(CatClicked, Sleep, WakeUp, Applause, FingerSnap, FishCatch, FishCatch1, FishCatch2, MouseCatch, Smile,
             Negative, NegativeAction);
}

// Routines end with the menu, so the cat starts afresh each time it is shown.
void CatController::OnEnable() {
  isSleeping = false;
  PutOffSleep();
  StartRoutine(Idle(), kIdleRoutine);
}

void CatController::Update() {
  if (!Input::PointerUp()) return;
  PutOffSleep();
  WakeUp();
}

void CatController::PutOffSleep() {
  // This drops all delayed calls of the component, so another one added here would be lost at
  // every touch.
  CancelAllCalls();
  CallAfter(kSleepAfter, [this] { Sleep(); });
}

void CatController::CatClicked() {
  Log("CatClicked");
  if (!tap.IsRunning()) tap = StartRoutine(AnswerTap());
}

void CatController::Sleep() {
  if (!IsFree()) return;
  isSleeping = true;
  // The idle loop would otherwise pick a new idle over the sleeping cat.
  StopRoutines(kIdleRoutine);
  StartRoutine(FallAsleep());
}

void CatController::WakeUp() {
  // The flag is lowered as it is read, so a second touch does not start the waking again.
  if (std::exchange(isSleeping, false)) StartRoutine(Perform(kWaking));
}

void CatController::FishCatch1() { PerformInsteadOfAll(kFirstFishCatch); }
void CatController::FishCatch2() { StartRoutine(Perform(kSecondFishCatch)); }
void CatController::MouseCatch() { PerformInsteadOfAll(kMouseCatch); }
void CatController::Applause() { PerformInsteadOfIdling(kApplause); }
void CatController::FingerSnap() { PerformInsteadOfIdling(kFingerSnap); }

void CatController::FishCatch() {
  PerformInsteadOfIdling(Random::Range(0, 100) < 50 ? kFirstFishCatch : kSecondFishCatch);
}

void CatController::Smile() {
  if (IsFree()) StartRoutine(Perform(kSmile));
}

void CatController::Negative() {
  if (IsFree()) StartRoutine(Perform(kNegative));
}

void CatController::NegativeAction() {
  if (++negativeCount <= kNegativeActionsBorne) return;
  // The count restarts even if the cat is too busy to show the reaction.
  negativeCount = 0;
  Negative();
}

void CatController::Begin(Act act) {
  // Perform never lowers this flag; the idle that follows does, after its lead-in. A smile thus
  // keeps the cat busy for 3 + 1 = 4 seconds.
  animationInProgress = true;
  catAnimator->SetInteger(animatorParameter, act.index);
}

void CatController::PerformInsteadOfIdling(Act act) {
  if (!IsFree()) return;
  StopRoutines(kIdleRoutine);
  StartRoutine(Perform(act));
}

void CatController::PerformInsteadOfAll(Act act) {
  // This also cuts short the rest after a tap.
  StopAllRoutines();
  StartRoutine(Perform(act));
}

Routine CatController::Perform(Act act) {
  if (!act.name.empty()) Log("{}", act.name);
  Begin(act);
  co_await Seconds(act.seconds);
  StartRoutine(Idle(), kIdleRoutine);
}

Routine CatController::Idle() {
  do {
    const Act idle = RandomIdle();
    Begin(idle);
    co_await Seconds(kIdleLeadIn);
    animationInProgress = false;
    co_await Seconds(idle.seconds);
  } while (!animationInProgress);
}

Routine CatController::FallAsleep() {
  Begin(kFallingAsleep);
  co_await Seconds(kFallingAsleep.seconds);
  // A touch during the 2.5 seconds has already begun the waking, which must not be overwritten by
  // the sleeping pose.
  if (!isSleeping) co_return;
  Begin(kSleeping);
  co_await Seconds(kSleeping.seconds);
  if (isSleeping) animationInProgress = false;
}

Routine CatController::AnswerTap() {
  // The idle begun by Perform plays during the rest, so taps go unanswered for 4.66 + 10 seconds
  // in all.
  co_await Perform(kTapped);
  co_await Seconds(kRestAfterTap);
}

}  // namespace guidance
