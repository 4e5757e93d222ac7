/*
 * Keeps two queues shared by all components, delayed calls and steps of work, which
 * `RunDelayedCalls` and `RunWorkAhead` take from. Entries hold a `Ref` to their component, and an
 * empty one marks an entry to be dropped. The base `Update` and `LateUpdate` only clear a flag,
 * which `Lifecycle` reads after the call to take the component off its list.
 */
#include "platform/scene/component.h"

#include "platform/core/motion.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

struct DelayedCall {
  Ref<Component> owner;  // emptied to cancel the call
  int64_t dueFrame;
  int64_t period;  // 0 for a single call
  std::function<void()> call;
  std::string name;
};

// A deque, so that a running call may add others.
Static<std::deque<DelayedCall>> delayedCalls;

struct StepAhead {
  Ref<Component> owner;
  std::function<bool()> step;
};
Static<std::deque<StepAhead>> workAhead;
Static<uint64_t> componentsMade;

}  // namespace

REGISTER(Component) {
  OPERATIONS(SetEnabled, StopAllRoutines);
  type.Operation("enabled", &Component::SetEnabled);
}

Component::Component() : serial(++*componentsMade) {}

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it is attached a component has no node to consult, so only the flag is set.
  if (owner) Lifecycle::Refresh(*this);
}

void Component::Update() { updates = false; }

void Component::LateUpdate() { lateUpdates = false; }

void Component::CallAfter(float seconds, std::function<void()> call, std::string_view name) {
  delayedCalls->push_back({this, Time::Frame() + TicksFor(seconds), 0, std::move(call), std::string(name)});
}

void Component::CallEvery(float firstAfter, float period, std::function<void()> call, std::string_view name) {
  CallAfter(firstAfter, std::move(call), name);
  // Relies on `CallAfter` having put its entry last.
  delayedCalls->back().period = TicksFor(period);
}

void Component::CancelCalls(std::string_view name) {
  for (DelayedCall& call : *delayedCalls) {
    // Emptied, not erased: `RunDelayedCalls` may be in the middle of the queue, holding an index
    // and a reference into it.
    if (call.owner == this && call.name == name) call.owner = {};
  }
}

void Component::CancelAllCalls() {
  for (DelayedCall& call : *delayedCalls) {
    if (call.owner == this) call.owner = {};
  }
}

bool Component::IsCallPending(std::string_view name) const {
  return std::ranges::any_of(*delayedCalls,
                             [&](const DelayedCall& call) { return call.owner == this && call.name == name; });
}

void RunDelayedCalls() {
  auto& calls = *delayedCalls;
  for (size_t i = 0; i < calls.size(); ++i) {
    DelayedCall& call = calls[i];
    const Component* owner = call.owner.Get();
    if (!owner || call.dueFrame > Time::Frame()) continue;
    // Counted from the due frame, not from now, so that a late run does not shift the rhythm: due
    // at 100 with a period of 30, it is next due at 130.
    call.dueFrame += call.period;
    // Emptied before the call runs, so inside it `IsCallPending` no longer finds this entry and
    // the same name can be booked anew.
    if (call.period == 0) call.owner = {};
    if (call.period == 0) Motion::Note();  // a repeating call is a loop of its own
    Guarded(owner, call.call);
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Component::WorkAhead(std::function<bool()> step) { workAhead->push_back({this, std::move(step)}); }

void RunWorkAhead() {
  auto& queue = *workAhead;
  while (!queue.empty() && !queue.front().owner) queue.pop_front();
  if (queue.empty()) return;
  StepAhead turn = std::move(queue.front());
  queue.pop_front();
  bool more = false;
  Guarded(turn.owner.Get(), [&] { more = turn.step(); });
  // The step may have destroyed its own component. A step that faults leaves `more` false and is
  // dropped.
  if (more && turn.owner) queue.push_back(std::move(turn));
}

}  // namespace platform
