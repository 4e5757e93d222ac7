// Components that only pass something on to what content has bound.
#pragma once

#include "room/events/multi_event.h"

namespace room {

/// Beside a `Button`: its click invokes a multi-event.
class MultiButton final : public Component {
 public:
  static void Describe(Type<MultiButton>& type);

 private:
  void Awake() override;

  MultiEvent onClick;
};

/// Beside a `TextField`. Nothing is typed into those, so neither event is ever invoked.
class MultiInputField final : public Component {
 public:
  static void Describe(Type<MultiInputField>& type);

  MultiEvent onEndEdit, onValueChanged;
};

class MultiEventController final : public Component {
 public:
  static void Describe(Type<MultiEventController>& type);

  static inline Ref<MultiEventController> instance;

  void InvokeMultiEvent(const std::string& objName) { multiEvent.Raise(objName); }

  Event<const std::string&> multiEvent;

 private:
  void Awake() override { instance = this; }
};

class ToogleGameObjectsController final : public Component {
 public:
  static void Describe(Type<ToogleGameObjectsController>& type);

  static inline Ref<ToogleGameObjectsController> instance;

  void ToggleGameObject(const std::string& objName) { toggleEvent.Raise(objName); }

  Event<const std::string&> toggleEvent;

 private:
  void Awake() override { instance = this; }
};

}  // namespace room
