// Steps: the finite routines of a puzzle, which must reach their end even when its view closes.
#pragma once

#include "game.h"

namespace platform {
class Tween;
}

namespace toolkit {
struct KxEvent;
}

namespace minigames {

/// Starts a routine on `host` as a step. An endless routine is no step: start it with `StartRoutine`.
RoutineHandle StartStepOn(Component& host, Routine step, std::string_view name = {});
/// Brings every step at or below `view` to its end, with its paths, fades and motions and whatever steps those start.
void FinishSteps(const Node& view);

namespace steps {
Routine After(float seconds, std::function<void()> action);
Routine Awaiting(const Tween& tween);
void PlayEvents(Component& host, const List<KxEvent>& events);
}  // namespace steps

/// Gives a component the ways to start steps on itself. They are stopped like any routine.
template <class Base>
class Stepping : public Base {
 public:
  RoutineHandle StartStep(Routine step, std::string_view name = {}) {
    return StartStepOn(*this, std::move(step), name);
  }
  RoutineHandle StartStep(const Tween& tween) { return StartStep(steps::Awaiting(tween)); }
  RoutineHandle StepAfter(float seconds, std::function<void()> action, std::string_view name = {}) {
    return StartStep(steps::After(seconds, std::move(action)), name);
  }

  /// Starts each of the events here, after its own delay. They are no steps: they end when the node is switched off.
  void PlayEvents(const List<KxEvent>& events) { steps::PlayEvents(*this, events); }
};

}  // namespace minigames
