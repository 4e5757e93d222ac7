// Answers that come later: always on the main thread, at the beginning of a later tick.
#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Runs `call` at the beginning of the next tick. Main thread only.
void Later(std::function<void()> call);
/// Runs `work` on another thread and then `done` on the main one; in a simulation, at the very next tick.
/// `work` must not touch the scene or any `Static`.
void InBackground(std::function<void()> work, std::function<void()> done);

/// An answer to come. `co_await future` gives it to a routine, `Then` to a callback.
template <class T>
class Future {
 public:
  /// Unanswered until `Resolve` is called on it or on a copy.
  Future() = default;
  /// Answers `value` on the next tick.
  static Future Of(T value) {
    Future future;
    future.Resolve(std::move(value));
    return future;
  }

  /// The answer arrives on the next tick. Only the first one counts.
  void Resolve(T value) const {
    Later([future = *this, value = std::move(value)]() mutable { future.Deliver(std::move(value)); });
  }
  /// For what already runs at the beginning of a tick: the answer arrives now.
  void Deliver(T value) const {
    if (state->value) return;
    state->value = std::move(value);
    for (const auto& callback : std::exchange(state->callbacks, {})) Guarded(nullptr, [&] { callback(*state->value); });
  }

  bool IsReady() const { return state->value.has_value(); }
  /// A fault before the answer has come.
  const T& Value() const { return state->value.value(); }

  void Then(std::function<void(const T&)> callback) const {
    if (!IsReady()) return state->callbacks.push_back(std::move(callback));
    Later([state = state, callback = std::move(callback)] { callback(*state->value); });
  }
  /// Not called if `owner` is gone by then.
  void Then(Ref<Component> owner, std::function<void(const T&)> callback) const {
    Then([owner, callback = std::move(callback)](const T& value) {
      if (owner) callback(value);
    });
  }

  struct Wait : Until {
    explicit Wait(Future awaited) : Until([this] { return future.IsReady(); }), future(std::move(awaited)) {}
    Wait(const Wait&) = delete;
    bool await_ready() const { return future.IsReady(); }
    T await_resume() const { return future.Value(); }
    Future future;
  };
  Wait operator co_await() const { return Wait(*this); }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> callbacks;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};

/// The result of `work`, computed on another thread. It reports failure in its result: if it throws, that is a fault
/// and no answer comes.
template <class F>
auto InBackground(F work) {
  using Result = std::invoke_result_t<F>;
  const Future<Result> future;
  const auto result = std::make_shared<std::optional<Result>>();
  InBackground([result, work = std::move(work)]() mutable { *result = work(); },
               [result, future] { future.Deliver(std::move(**result)); });
  return future;
}

}  // namespace platform
