#pragma once

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace platform {

/// Behaviour attached to a node.
///
/// `Awake` and `OnEnable` come at the node's first activation, `Start` at the beginning of the next tick, then `Update`
/// and `LateUpdate` every tick in order of creation. Each `OnEnable` is followed by exactly one `OnDisable`.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);
  Component();

  /// Not yet there in the constructor.
  Node& node() const { return *owner; }
  /// Another component of the same node.
  template <class T>
  Ref<T> Get() const {
    return owner->Get<T>();
  }

  /// Its own switch. Switching it off stops `Update`, but not its routines and delayed calls.
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }
  /// Grows with every component made.
  uint64_t CreationOrder() const { return serial; }

  // Routines end when the node is switched off or destroyed.

  /// Runs it to its first wait. On an inactive node nothing happens.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutines(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls go on while the node is off and end with the component.

  void CallAfter(float seconds, std::function<void()> call, std::string_view name = {});
  void CallEvery(float firstAfter, float period, std::function<void()> call, std::string_view name = {});
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  /// Work done a little at a time, ahead of need: the step runs once a tick while it returns true (more to do). The
  /// steps of all components take turns, one a tick, so a long one holds up no other; a step ends with its component.
  void WorkAhead(std::function<bool()> step);

 protected:
  /// Creation. It comes even when the component itself is switched off.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  /// `IsQuitting()` tells a disable at shutdown from one in play.
  virtual void OnDisable() {}
  /// Only after an `Awake`.
  virtual void OnDestroy() {}
  /// The app went to the background (true) or came back. This and the next two reach the components of active nodes.
  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;
  friend struct detail::Run;

  // Left as they are, these take the component off the tick's lists, which is why no override can call them.
  virtual void Update();
  virtual void LateUpdate();

  Node* owner = nullptr;
  detail::Run* firstRun = nullptr;
  uint64_t serial;
  bool enabled = true, running = false, awake = false, started = false, dying = false;
  bool updates = true, lateUpdates = true;
};

}  // namespace platform
