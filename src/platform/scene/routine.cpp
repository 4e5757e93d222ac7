#include "platform/scene/routine.h"

#include "platform/core/motion.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/scheduler.h"

namespace platform {
namespace {

/// Three game minutes of frames: a routine that waits more often than this while being finished is endless.
constexpr int kMostWaitsToFinish = 3 * 60 * kTicksPerSecond;

/// Runs are recycled and never freed, so that a stale handle can always be asked.
struct RunPool {
  std::deque<detail::Run> all;
  std::vector<detail::Run*> free;
  uint64_t lastId = 0;
};
RunPool& Pool();

struct Schedule {
  ~Schedule() { Pool().free.insert(Pool().free.end(), runs.begin(), runs.end()); }

  std::vector<detail::Run*> runs;  // in the order they were started
  bool hasEnded = false;
  bool hasFixedStepWaits = false;
  bool hasEndOfFrameWaits = false;
  bool inEndOfFrame = false;
};
Static<Schedule> schedule;

}  // namespace

/// One started routine, with the routines it has called. What every scan reads, the host too, shares one cache line.
struct alignas(64) detail::Run {
  int64_t dueFrame = 0;
  Routine::Frame innermost;
  Routine routine;
  Component* host = nullptr;
  Phase phase = Phase::Frame;
  bool ended = false, executing = false, hurried = false, conditional = false;
  bool everyTick = false;  // waits a tick at a time, as a routine that moves something does

  // A conditional wait has one of these.
  const Until* until = nullptr;
  float realDeadline = 0;
  RoutineHandle awaited;

  RoutineHandle waiter;
  uint64_t id = 0;
  Run* nextOfHost = nullptr;
  std::string name;

  static RoutineHandle Start(Component& host, Routine routine, std::string_view name);

  static Run& Suspend(Routine::Frame frame, Phase phase, int64_t frames) {
    Run& run = *frame.promise().run;
    run.innermost = frame;
    run.phase = phase;
    run.dueFrame = Time::Frame() + frames;
    run.everyTick = frames <= 1;
    return run;
  }

  static Run& SuspendOnCondition(Routine::Frame frame) {
    Run& run = Suspend(frame, Phase::Frame, 1);
    run.conditional = true;
    run.everyTick = false;
    run.until = nullptr;
    run.realDeadline = 0;
    run.awaited = {};
    return run;
  }

  bool ConditionHolds() {
    if (!until) return Time::Real() >= realDeadline && !awaited.IsRunning();
    bool holds = false, faulted = true;
    executing = true;  // the condition lives in the routine, and may stop it
    Guarded(host, [&] {
      holds = until->done();
      faulted = false;
    });
    executing = false;
    if (faulted || ended) Stop();
    return holds && !ended;
  }

  void Step() {
    conditional = false;
    innermost.resume();
  }

  void Resume() {
    executing = true;
    Step();
    if (hurried || ended || routine.frame.done()) [[unlikely]] {
      return Conclude();
    }
    executing = false;
  }

  void SkipRemainingWaits() {
    const int64_t borrowedBefore = Time::borrowedFrames;
    for (int waits = 0; !ended && !routine.frame.done(); ++waits) {
      if (waits == kMostWaitsToFinish) {
        ReportFault("a routine that was to finish at once does not end", host);
        Stop();
        break;
      }
      ++Time::borrowedFrames;
      if (conditional && until && until->finish) Guarded(host, until->finish);
      if (conditional) awaited.Finish();
      if (!ended) Step();
    }
    Time::borrowedFrames = borrowedBefore;
  }

  /// Brings an executing routine that is hurried, stopped or done to its end.
  void Conclude() {
    if (hurried) SkipRemainingWaits();
    if (const std::exception_ptr fault = routine.frame.promise().fault) {
      Guarded(host, [&] { std::rethrow_exception(fault); });
    }
    executing = false;
    Stop();
    waiter.Wake();
  }

  void Stop() {
    if (!std::exchange(ended, true)) {
      Run** link = &host->firstRun;
      while (*link != this) link = &(*link)->nextOfHost;
      *link = nextOfHost;
      schedule->hasEnded = true;
    }
    if (!executing) routine = {};
  }
};

namespace {

using detail::Run;

RunPool& Pool() {
  static RunPool& pool = *new RunPool;
  return pool;
}

/// Frames of up to kLargestPooledFrame bytes are cut from slabs, which are kept for the whole process, and reused by
/// size. Under the address sanitizer every frame is its own allocation, so that a use after the end is still caught.
constexpr size_t kFrameGrain = 16;
constexpr size_t kLargestPooledFrame = 1024;
constexpr size_t kSlabBytes = 256 * 1024;

struct FramePool {
  struct FreeFrame {
    FreeFrame* next;
  };
  std::array<FreeFrame*, kLargestPooledFrame / kFrameGrain + 1> free{};
  std::byte* slab = nullptr;
  size_t slabLeft = 0;

  void* Take(size_t size) {
    const size_t grains = (size + kFrameGrain - 1) / kFrameGrain;
    if (FreeFrame* reused = free[grains]) {
      free[grains] = reused->next;
      return reused;
    }
    const size_t bytes = grains * kFrameGrain;
    if (slabLeft < bytes) {
      slab = static_cast<std::byte*>(::operator new(kSlabBytes, std::align_val_t{kFrameGrain}));
      slabLeft = kSlabBytes;
    }
    slabLeft -= bytes;
    return std::exchange(slab, slab + bytes);
  }

  void Give(void* frame, size_t size) {
    const size_t grains = (size + kFrameGrain - 1) / kFrameGrain;
    free[grains] = ::new (frame) FreeFrame{free[grains]};
  }
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_FRAMES_UNPOOLED
#endif
#endif

#ifndef PLATFORM_FRAMES_UNPOOLED
thread_local FramePool framePool;
#endif

/// Drawing empties the processor's caches between ticks, so a scan asks early for what later routines will touch.
void FetchAhead(const std::vector<Run*>& runs, size_t index) {
  constexpr size_t kLead = 6;
  if (index + 3 * kLead >= runs.size()) return;
  __builtin_prefetch(runs[index + 3 * kLead]);
  const char* const frame = static_cast<const char*>(runs[index + 2 * kLead]->innermost.address());
  __builtin_prefetch(frame);
  __builtin_prefetch(frame + 64);
  __builtin_prefetch(runs[index + 2 * kLead]->host);
  if (const Run& soon = *runs[index + kLead]; !soon.ended) __builtin_prefetch(&soon.host->node().OwnedChildren());
}

void RecycleEnded() {
  if (!std::exchange(schedule->hasEnded, false)) return;
  std::erase_if(schedule->runs, [](Run* run) {
    if (run->ended) Pool().free.push_back(run);
    return run->ended;
  });
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
#ifndef PLATFORM_FRAMES_UNPOOLED
  if (size <= kLargestPooledFrame) return framePool.Take(size);
#endif
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) noexcept {
#ifndef PLATFORM_FRAMES_UNPOOLED
  if (size <= kLargestPooledFrame) return framePool.Give(frame, size);
#endif
  ::operator delete(frame, size);
}

RoutineHandle Run::Start(Component& host, Routine routine, std::string_view name) {
  RunPool& pool = Pool();
  if (pool.free.empty()) pool.free.push_back(&pool.all.emplace_back());
  Run& run = *pool.free.back();
  pool.free.pop_back();

  run = Run{.innermost = routine.frame,
            .routine = std::move(routine),
            .host = &host,
            .id = ++pool.lastId,
            .nextOfHost = host.firstRun,
            .name = std::string(name)};
  run.innermost.promise().run = &run;
  host.firstRun = &run;
  schedule->runs.push_back(&run);
  run.Resume();
  return {&run, run.id};
}

void ResumeRoutines(Phase phase) {
  Schedule& all = *schedule;
  if (phase == Phase::Frame) RecycleEnded();
  if (phase == Phase::FixedStep && !std::exchange(all.hasFixedStepWaits, false)) return;
  if (phase == Phase::EndOfFrame && !std::exchange(all.hasEndOfFrameWaits, false)) return;

  all.inEndOfFrame = phase == Phase::EndOfFrame;
  const int64_t now = Time::Frame();
  for (size_t i = 0, count = all.runs.size(); i < count; ++i) {
    FetchAhead(all.runs, i);
    Run& run = *all.runs[i];
    if (run.phase != phase || run.ended) continue;
    if (run.dueFrame > now) {
      all.hasFixedStepWaits |= phase == Phase::FixedStep;
    } else if (!run.conditional || run.ConditionHolds()) {
      // A routine that wakes after a while starts what moves, which tells of itself; one that runs every tick moves.
      if (run.everyTick) Motion::Note();
      run.Resume();
    }
  }
  all.inEndOfFrame = false;
}

bool RoutineHandle::IsRunning() const { return run && run->id == id && !run->ended; }

void RoutineHandle::Stop() const {
  if (IsRunning()) run->Stop();
}

void RoutineHandle::Finish() const {
  if (!IsRunning()) return;
  run->hurried = true;
  if (!std::exchange(run->executing, true)) run->Conclude();
}

bool RoutineHandle::SkipFrame() const {
  if (!IsRunning() || run->executing) return false;
  run->realDeadline -= kDeltaTime;
  if (--run->dueFrame > Time::Frame()) return true;
  if (run->conditional && run->awaited.IsRunning()) return run->awaited.SkipFrame();  // whose end wakes this one
  if (run->conditional && run->until && run->until->finish) Guarded(run->host, std::function(run->until->finish));
  if (IsRunning() && (!run->conditional || run->ConditionHolds())) run->Resume();
  return true;
}

void RoutineHandle::Wake() const {
  if (IsRunning() && !run->executing) run->Resume();
}

// The first waiter goes on the moment the routine ends; any others, and all after a stop, at their next turn.
void RoutineHandle::await_suspend(Routine::Frame waiter) const {
  Run& waiting = Run::SuspendOnCondition(waiter);
  waiting.awaited = *this;
  if (!run->waiter.IsRunning()) run->waiter = {&waiting, waiting.id};
}

void NextFrame::await_suspend(Routine::Frame frame) const { Run::Suspend(frame, Phase::Frame, 1); }

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  Run::Suspend(frame, Phase::EndOfFrame, schedule->inEndOfFrame ? 1 : 0);
  schedule->hasEndOfFrameWaits = true;
}

void FixedStep::await_suspend(Routine::Frame frame) const {
  Run::Suspend(frame, Phase::FixedStep, 1);
  schedule->hasFixedStepWaits = true;
}

void Seconds::await_suspend(Routine::Frame frame) const { Run::Suspend(frame, Phase::Frame, TicksFor(seconds)); }

void RealSeconds::await_suspend(Routine::Frame frame) const {
  constexpr float kRounding = 1e-3f;
  Run::SuspendOnCondition(frame).realDeadline = Time::Real() + seconds - kRounding;
}

void Until::await_suspend(Routine::Frame frame) const { Run::SuspendOnCondition(frame).until = this; }

Routine Over(float seconds, std::function<void(float)> step) {
  if (seconds <= 0) step(1);
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += kDeltaTime;
    step(Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!routine || dying || !owner->IsActive()) return {};
  return Run::Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
  for (Run* run = firstRun; run;) {
    const bool matches = run->name == name;
    if (matches) run->Stop();
    run = matches ? firstRun : run->nextOfHost;
  }
}

void Component::StopAllRoutines() {
  while (firstRun) firstRun->Stop();
}

bool Component::IsRoutineRunning(std::string_view name) const {
  for (const Run* run = firstRun; run; run = run->nextOfHost) {
    if (run->name == name) return true;
  }
  return false;
}

int RunningRoutineCount() {
  return static_cast<int>(std::ranges::count_if(schedule->runs, [](const Run* run) { return !run->ended; }));
}

}  // namespace platform
