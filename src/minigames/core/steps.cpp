#include "minigames/core/steps.h"

#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "toolkit/events/kx_event_system.h"
#include "toolkit/fades/kx_sprite_fader.h"
#include "toolkit/motion/kx_transform.h"
#include "toolkit/paths/bezier_animation.h"

namespace minigames {
namespace {

constexpr int kMostFrames = 60 * kTicksPerSecond;

struct Step {
  Ref<Component> host;
  RoutineHandle routine;
};

Static<List<Step>> running;

List<RoutineHandle> StepsIn(const Node& view) {
  List<RoutineHandle> found;
  for (const Step& step : *running) {
    if (step.routine.IsRunning() && step.host->node().IsWithin(view)) found.push_back(step.routine);
  }
  return found;
}

Routine Await(Tween tween) { co_await tween; }

/// A step usually waits for these, and must find them at their ends when its wait is cut short.
void FinishMotions(const Node& view) {
  for (const auto& path : view.GetAllInChildren<BezierCurveTransformAnimation>()) {
    if (path) path->Finish();
  }
  for (const auto& motion : view.GetAllInChildren<KxTransform>()) {
    if (motion) motion->FinishMotions();
  }
  for (const auto& fader : view.GetAllInChildren<KxSpriteFader>()) {
    if (fader) fader->Finish();
  }
}

}  // namespace

RoutineHandle StartStepOn(Component& host, Routine step, std::string_view name) {
  running->RemoveIf([](const Step& old) { return !old.routine.IsRunning(); });
  const RoutineHandle routine = host.StartRoutine(std::move(step), name);
  running->push_back({host, routine});
  if (Physics::IsUntouchable(host.node())) routine.Finish();  // its view is already closing
  return routine;
}

// Frame by frame and all together, so that a win check that was timed to come after a move still does.
void FinishSteps(const Node& view) {
  const int64_t borrowedBefore = Time::borrowedFrames;
  bool advanced = true;
  for (int frame = 0; advanced && frame < kMostFrames; ++frame) {
    ++Time::borrowedFrames;
    FinishMotions(view);
    advanced = false;
    for (const RoutineHandle& step : StepsIn(view)) advanced |= step.SkipFrame();
  }
  Time::borrowedFrames = borrowedBefore;
  // What is left is executing, or waits for something outside the view.
  for (const RoutineHandle& step : StepsIn(view)) step.Finish();
}

Routine steps::After(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Routine steps::Awaiting(const Tween& tween) { return Await(tween); }

void steps::PlayEvents(Component& host, const List<KxEvent>& events) {
  for (const KxEvent& event : events) host.StartRoutine(event.InvokeDelayed());
}

}  // namespace minigames
