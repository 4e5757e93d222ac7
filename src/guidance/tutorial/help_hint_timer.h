#pragma once

#include "game.h"

namespace guidance {

enum class CauseofResetHelpHintTimer {
  Level_1_Start,
  Level_2_Start,
  Level_3_Start,
  Level_2_Crowbar_Anim,
  ClickOnHelp,
  ClickOnFreeHint,
  NextStep,
  DefaultUninterrupted,
  Default,
};

/// Variant A's reminder: after a delay that depends on the cause it points twice, and goes on doing so at intervals
/// for as long as the tutorial runs.
class HelpHintTimer {
 public:
  using Cause = CauseofResetHelpHintTimer;

  HelpHintTimer(Component& host, std::function<void()> point) : host(host), point(std::move(point)) {}

  /// Starts over, unless a weightier cause has yet to point twice.
  void Reset(Cause cause);
  /// Stops. If it had yet to point twice, the next `Default` reset reminds sooner.
  void Hold();

 private:
  void Restart(Cause cause);
  Routine Remind(float delay);

  Component& host;
  std::function<void()> point;
  RoutineHandle reminding;
  Cause currentCause = Cause::Level_1_Start;
  bool inProgress = false;  // from its start until it has pointed twice
  bool interrupted = false;
};

}  // namespace guidance
