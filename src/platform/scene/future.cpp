/*
 * Collects calls and background jobs until `DeliverAnswers` runs them on its own thread, the calls
 * first and then the finished jobs in the order they were started.
 */
#include "platform/scene/future.h"

#include <future>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/scheduler.h"

namespace platform {
namespace {

struct Job {
  std::future<void> work;  // waits for its thread when destroyed
  std::function<void()> done;
};

Static<std::vector<std::function<void()>>> laterCalls;
Static<std::vector<Job>> jobs;

}  // namespace

void Later(std::function<void()> call) { laterCalls->push_back(std::move(call)); }

void InBackground(std::function<void()> work, std::function<void()> done) {
  jobs->push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void DeliverAnswers() {
  // Both are taken first: what an answer asks for comes a tick later.
  const auto calls = std::exchange(*laterCalls, {});
  std::vector<Job> finished;
  for (Job& job : *jobs) {
    // In a simulation each job counts as due and `get` below waits for it, so the tick of an
    // answer does not depend on thread speed.
    const bool due = Time::IsSimulated() || job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (due) finished.push_back(std::move(job));
  }
  // Moving a job out left its future invalid.
  std::erase_if(*jobs, [](const Job& job) { return !job.work.valid(); });

  for (const auto& call : calls) Guarded(nullptr, call);
  for (Job& job : finished) {
    Guarded(nullptr, [&] {
      // Rethrows what the work threw, which skips `done`.
      job.work.get();
      if (job.done) job.done();
    });
  }
}

}  // namespace platform
