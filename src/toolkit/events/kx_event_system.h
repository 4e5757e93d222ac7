// Event lists: the small timelines through which puzzles and behaviours announce their effects.
#pragma once

#include "game.h"

namespace toolkit {

/// One timed action. In data, a bare binding stands for an event with no delay.
struct KxEvent {
  enum class InputState { Current, Active, Inactive };
  static void Describe(Type<KxEvent>& type);

  /// The routine that waits and fires, for the caller to start. It is dropped if `objToCheck` is given and is found
  /// inactive or destroyed during the wait.
  Routine InvokeDelayed(Ref<Node> objToCheck = {}) const;
  /// Only the bound calls, at once.
  void Invoke() const { eventToInvoke.Raise(); }

  float delayTime = 0;
  InputState inputState = InputState::Current;
  List<std::string> reactionId;
  Event<> eventToInvoke;
};

/// A list of events, run side by side or one after another. In data, a bare list or binding stands for `events`.
struct KxEventSystem {
  static void Describe(Type<KxEventSystem>& type);

  /// A run outlives whoever fired it, and cannot be cancelled.
  void InvokeEvents() const;
  /// Only that event; an index past the end runs nothing.
  void InvokeEvents(int index) const;

  /// Each delay counts from the event before. A sequence broadcasts no reaction ids, and always watches `obj`.
  bool isSequence = false;
  bool invokeWhileObjectIsActive = false;
  Ref<Node> obj;
  List<KxEvent> events;
};

/// The shared host of event lists, so that they go on when the node that fired them is switched off.
class KxEventController final : public Component {
 public:
  static void Describe(Type<KxEventController>& type);
  /// Made on first use.
  static KxEventController& Instance();

  void InvokeEvents(const KxEventSystem& eventSys);
  void InvokeEvents(const KxEventSystem& eventSys, int index);
  void InvokeEvents(const List<KxEvent>& events, Ref<Node> watched = {});

 private:
  static inline Ref<KxEventController> instance;
};

}  // namespace toolkit
