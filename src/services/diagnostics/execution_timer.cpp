/*
 * Reports the time since construction, as a single total or with the length of each stretch
 * between checkpoints.
 */
#include "services/diagnostics/execution_timer.h"

namespace services {

double ExecutionTimer::Milliseconds() const {
  return static_cast<double>((DateTime::Now() - start).ticks) * 1000 / TimeSpan::kPerSecond;
}

void ExecutionTimer::Dispose() {
  // The exchange returns the old flag, so the destructor stays silent after an explicit Dispose.
  if (!std::exchange(disposed, true)) Log("{}", Report());
}

std::string ExecutionTimer::Report() const {
  if (checkpoints.empty()) return fmt::format("{}: {} ms.", title, Milliseconds());
  std::string report = fmt::format("{}:\nTotal: {} ms.", title, Milliseconds());
  for (int i = 0; i < checkpoints.Count(); ++i) {
    const auto& [time, name] = checkpoints[i];
    // Checkpoint times count from the start: 30 and 50 print as 30 and 20.
    report += fmt::format("\n{}: {} ms.", name.empty() ? fmt::format("Checkpoint{}", i) : name,
                          time - (i > 0 ? checkpoints[i - 1].time : 0));
  }
  return report;
}

}  // namespace services
