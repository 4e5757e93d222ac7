// Targets for the events of animation clips.
#pragma once

#include "toolkit/events/kx_event_system.h"

namespace toolkit {

/// Lets a clip or a binding set animator flags and fire numbered events.
class KxAnimationEditor final : public Component {
 public:
  static void Describe(Type<KxAnimationEditor>& type);

  void SetAnimatorBoolTrue(const std::string& name);
  void SetAnimatorBoolFalse(const std::string& name);
  /// That entry of `eventSystem` and then of `events`, where there is one.
  void InvokeEvent(int eventIndex);
  void InvokeAll();
  void PlayAnimation();

 private:
  List<Event<>> events;
  KxEventSystem eventSystem;
};

/// Passes a clip's named event on to whatever the scene binds.
class AnimationsController final : public Component {
 public:
  static void Describe(Type<AnimationsController>& type);
  static inline Ref<AnimationsController> instance;

  void InvokeAnimation(const std::string& animator) { animationsEvent.Raise(animator); }

  Event<const std::string&> animationsEvent;

 private:
  void Awake() override { instance = this; }
};

}  // namespace toolkit
