#pragma once

#include "platform/core/cast.h"
#include "platform/core/fault.h"

namespace platform {

namespace detail {
/// A slot's generation changes when its object is destroyed. Slot 0 belongs to nothing and never matches.
extern const uint32_t* generations;
}  // namespace detail

/// What nodes and components share: they can be referred to, and destroyed.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// True from its destruction until its memory goes at the end of the tick; code that is running in it may finish.
  bool IsDestroyed() const { return detail::generations[slot] != generation; }

 private:
  friend class Lifecycle;
  template <class>
  friend class Ref;

  /// Empties every `Ref` to this.
  void Retire();

  uint32_t slot, generation;
};

/// A weak handle to a node or component. It reads as empty once the target is destroyed; using it then is a fault.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : target(object) {
    if (const Object* base = object) slot = base->slot, generation = base->generation;
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return detail::generations[slot] == generation ? target : nullptr; }
  T* operator->() const {
    T* object = Get();
    if (!object) FaultEmpty();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// The same target as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return CastTo<U>(Get());
  }

  /// Two empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  uint32_t slot = 0, generation = 1;
};

}  // namespace platform
