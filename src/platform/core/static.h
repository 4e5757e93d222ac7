#pragma once

#include "platform/core/standard.h"

namespace platform {

/// Ends the life of every `Static` in use, the one first used last. Each starts over at its next use.
void ResetStatics();
void TrackStatic(void* wrapper, void (*reset)(void*));

/// Mutable static state that starts over with each launch, so that one process can launch the game many times.
///
///     static inline Static<bool> moveEnabled{true};      moveEnabled = false;   if (*moveEnabled) ...
///     static inline Static<Event<>> levelStarted;        levelStarted->Raise();
///
/// A static `Ref` needs none: it empties with its target. Main thread only.
template <class T>
class Static {
 public:
  Static() = default;
  template <class U>
  explicit Static(U first) : start([first] { return new T(first); }) {}
  Static(const Static&) = delete;

  T& operator*() {
    if (!value) [[unlikely]] {
      Create();
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  Static& operator=(T other) {
    **this = std::move(other);
    return *this;
  }

 private:
  void Create() {
    value = start ? start() : new T();
    TrackStatic(this, [](void* self) { delete std::exchange(static_cast<Static*>(self)->value, nullptr); });
  }

  T* value = nullptr;  // freed by ResetStatics alone, so that the order of destruction at exit cannot matter
  std::function<T*()> start;
};

}  // namespace platform
