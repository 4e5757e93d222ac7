/*
 * `Reset` weighs the new cause against the one still waiting, and `Restart` replaces the running
 * routine with one that calls `point` in pairs. `inProgress` links the two: `Remind` clears it at
 * the second call, and from then on lighter causes may restart the wait.
 */
#include "guidance/tutorial/help_hint_timer.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "room/constants.h"

namespace guidance {
namespace {

using enum CauseofResetHelpHintTimer;

constexpr float kBetweenPointers = 2.5f;
constexpr float kBetweenPairs = 10;

float DelayFor(CauseofResetHelpHintTimer cause) {
  constexpr float kClickDelay = room::Constants::tutorialHintClickDelay;
  switch (cause) {
    case Level_1_Start:
    case ClickOnFreeHint:
      return 4 + kClickDelay;
    case Level_2_Start:
      return 6 + kClickDelay;
    case Level_3_Start:
      return 5 + kClickDelay;
    case Level_2_Crowbar_Anim:
    case NextStep:
    case DefaultUninterrupted:
      return 12;
    case ClickOnHelp:
      return 0.2f;
    case Default:
      return 2;
  }
  return kClickDelay;
}

bool IsTopPriority(CauseofResetHelpHintTimer cause) {
  return cause != ClickOnHelp && cause != DefaultUninterrupted && cause != Default;
}

}  // namespace

void HelpHintTimer::Reset(Cause cause) {
  if (IsTopPriority(cause)) return Restart(cause);
  if (inProgress && IsTopPriority(currentCause)) return;
  if (cause == ClickOnHelp) return Restart(cause);
  if (cause == Default && inProgress && currentCause == ClickOnHelp) return;
  // `Default` keeps its 2 seconds only if `Hold` cut a wait short, and that uses the mark up;
  // otherwise the wait becomes 12 seconds.
  Restart(std::exchange(interrupted, false) ? cause : DefaultUninterrupted);
}

void HelpHintTimer::Hold() {
  if (std::exchange(inProgress, false)) interrupted = true;
  reminding.Stop();
}

void HelpHintTimer::Restart(Cause cause) {
  reminding.Stop();
  currentCause = cause;
  reminding = host.StartRoutine(Remind(DelayFor(cause)));
}

Routine HelpHintTimer::Remind(float delay) {
  inProgress = true;
  co_await Seconds(delay);
  // A delay of 12 points at 12, 14.5, 24.5 and 27 seconds, and so on. The tutorial is checked
  // before each one, so its end also ends the loop.
  for (bool second = false; TutorialController::IsTutorialActive(); second = !second) {
    point();
    if (second) inProgress = false;
    co_await Seconds(second ? kBetweenPairs : kBetweenPointers);
  }
}

}  // namespace guidance
