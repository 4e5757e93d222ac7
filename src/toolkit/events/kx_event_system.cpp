/*
 * Turns event lists into routines that wait, switch the input, broadcast reaction ids where asked
 * to, and raise the bound calls, in that order. A parallel list gets one routine for each event,
 * while a sequence is walked through by a single one. The list calls all end at the shared
 * controller, which hosts the routines.
 */
#include "toolkit/events/kx_event_system.h"

#include "room/input/input_manager.h"
#include "room/reactions/reaction_controller.h"

namespace toolkit {
namespace {

/// Remembers that a node was given, so that a destroyed one counts as inactive and not as none.
class Watch {
 public:
  explicit Watch(Ref<Node> node) : node(node), given(node) {}
  bool IsLost() const { return given && !(node && node->IsActive()); }

 private:
  Ref<Node> node;
  bool given;
};

void Apply(KxEvent::InputState state) {
  // `Current` matches neither test and leaves the input as it is.
  if (state == KxEvent::InputState::Inactive) room::InputManager::instance->DisableInputs();
  if (state == KxEvent::InputState::Active) room::InputManager::instance->EnableInputs();
}

// The events are copies: their owner may be gone before they fire.
Routine Run(List<KxEvent> events, Watch watch, bool broadcast) {
  for (const KxEvent& event : events) {
    // The watched node is checked only while waiting, so an event with no delay fires without a
    // check. In a sequence with delays 1, 0 and 2, the events fire at about 1, 1 and 3 seconds;
    // losing the node at 2 drops only the third, and losing it before 1 drops them all.
    for (float elapsed = 0; elapsed < event.delayTime; elapsed += kDeltaTime) {
      if (watch.IsLost()) co_return;
      co_await NextFrame();
    }
    Apply(event.inputState);
    if (broadcast) {
      for (const std::string& id : event.reactionId) room::ReactionController::instance->InvokeReaction(id);
    }
    event.Invoke();
  }
}

Ref<Node> WatchedInParallel(const KxEventSystem& list) { return list.invokeWhileObjectIsActive ? list.obj : nullptr; }

}  // namespace

REGISTER(KxEvent) {
  FIELDS(delayTime, inputState, reactionId, eventToInvoke);
  type.Shorthand("eventToInvoke");
}

REGISTER(KxEventSystem) {
  FIELDS(isSequence, invokeWhileObjectIsActive, obj, events);
  type.Shorthand([](const Json& json) -> Json {
    if (json.IsObject()) return json;
    // A single binding is wrapped into a list of one, and an array becomes `events` unchanged.
    return Json::Object{{"events", json.IsArray() ? json : Json::Array{json}}};
  });
}

REGISTER(KxEventController) {}

Routine KxEvent::InvokeDelayed(Ref<Node> objToCheck) const {
  return Run({*this}, Watch(objToCheck), /*broadcast=*/true);
}

void KxEventSystem::InvokeEvents() const { KxEventController::Instance().InvokeEvents(*this); }

void KxEventSystem::InvokeEvents(int index) const { KxEventController::Instance().InvokeEvents(*this, index); }

KxEventController& KxEventController::Instance() {
  if (!instance) instance = CreateNode("Event_Controller", FindNode("Assets"))->Add<KxEventController>();
  return *instance;
}

void KxEventController::InvokeEvents(const KxEventSystem& eventSys) {
  if (!eventSys.isSequence) return InvokeEvents(eventSys.events, WatchedInParallel(eventSys));
  StartRoutine(Run(eventSys.events, Watch(eventSys.obj), /*broadcast=*/false));
}

void KxEventController::InvokeEvents(const KxEventSystem& eventSys, int index) {
  // One event picked out of a sequence is run like a parallel one: it broadcasts its reaction ids,
  // and it watches `obj` only if `invokeWhileObjectIsActive` is set.
  if (index < eventSys.events.Count()) StartRoutine(eventSys.events[index].InvokeDelayed(WatchedInParallel(eventSys)));
}

void KxEventController::InvokeEvents(const List<KxEvent>& events, Ref<Node> watched) {
  for (int i = 0; i < events.Count(); ++i) StartRoutine(events[i].InvokeDelayed(watched));
}

}  // namespace toolkit
