// Routines: coroutines that run on a component and wait for frames, seconds, conditions or each other.
//
//     Routine Door::Swing(float angle) {            // parameters by value; never a capturing lambda
//       co_await Seconds(0.2f);
//       co_await Over(0.5f, [&](float t) { node().SetLocalAngle(angle * t); });
//     }
//     StartRoutine(Swing(90), "Swing");
#pragma once

#include "platform/core/standard.h"

namespace platform {

namespace detail {
struct Run;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    /// Frames come from a pool, so that the routines of one scene lie side by side in memory.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size) noexcept;

    detail::Run* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };

  /// A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }
  explicit operator bool() const { return bool(frame); }

  /// `co_await Other()` runs it as a part of the waiting routine, which goes on the moment it ends.
  bool await_ready() const { return !frame; }
  Frame await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame && frame.promise().fault) std::rethrow_exception(frame.promise().fault);
  }

 private:
  friend struct detail::Run;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};

/// Names a started routine. A stale or empty handle is harmless. `co_await handle` waits until it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(detail::Run* run, uint64_t id) : run(run), id(id) {}

  bool IsRunning() const;
  /// True when it was ever given a routine, ended or not.
  bool IsSet() const { return run != nullptr; }
  void Stop() const;
  /// Runs it to its end now: every wait returns at once and counts as a frame, and what it awaits finishes too.
  /// A routine that is executing finishes as soon as it reaches its next wait.
  void Finish() const;
  /// Lets one frame pass for it alone, now: the way to finish several routines and keep their order in time. A tween
  /// that it awaits completes. A routine that is executing is left alone, and gives false.
  bool SkipFrame() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  friend struct detail::Run;
  void Wake() const;

  detail::Run* run = nullptr;
  uint64_t id = 0;
};

/// Resumes in the next tick, after `Update`.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Resumes after `LateUpdate`: in this tick, unless that is where the wait began.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Resumes in the next tick, after the contacts.
struct FixedStep : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
};

/// Game time. Even 0 resumes on a later tick.
struct Seconds : std::suspend_always {
  explicit Seconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const;
  float seconds;
};

struct RealSeconds : std::suspend_always {
  explicit RealSeconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame frame) const;
  float seconds;
};

/// Tests `done` once a tick, from the next tick on. When the routine is finished at once, `finish` is called instead
/// to bring the awaited thing to its end: this is how tweens and the like are made awaitable.
struct Until : std::suspend_always {
  explicit Until(std::function<bool()> done, std::function<void()> finish = {})
      : done(std::move(done)), finish(std::move(finish)) {}
  void await_suspend(Routine::Frame frame) const;
  std::function<bool()> done;
  std::function<void()> finish;
};

/// The usual timed loop: add the frame time, call `step` with the share that has passed (the last one is exactly 1),
/// wait a frame, and go on while time remains. With no duration it calls `step(1)` and does not wait.
Routine Over(float seconds, std::function<void(float)> step);

/// How many routines have been started and not yet ended.
int RunningRoutineCount();

}  // namespace platform
