/*
 * Keeps real time in two ways: from the steady clock, or in a simulation from counted ticks plus
 * the seconds passed by hand. A restart zeroes the launch's own frame count and notes where the
 * process totals stand, so that Real starts again at 0 while SimulatedSeconds keeps growing.
 */
#include "platform/core/time.h"

#include <chrono>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// These describe the process, not one launch.
bool simulated = false;
int64_t simulatedTicks = 0;
double skippedSeconds = 0;

Clock::time_point launchedAt = Clock::now();
double skippedBeforeLaunch = 0;

}  // namespace

int64_t TicksFor(float seconds) {
  constexpr double kRounding = 1e-3;  // 0.1f is a little more than six ticks
  constexpr double kNever = 1e15;
  // 0.1f times 60 lies just above 6 and would round up to 7; less the thousandth it gives 6. The
  // cap below keeps a huge or infinite wait within int64_t, and zero, negative and NaN waits fail
  // the comparison and last one tick.
  const double ticks = std::ceil(double{seconds} * kTicksPerSecond - kRounding);
  return ticks > 1 ? static_cast<int64_t>(std::min(ticks, kNever)) : 1;
}

float Time::Real() {
  if (!simulated) return std::chrono::duration<float>(Clock::now() - launchedAt).count();
  return static_cast<float>(static_cast<double>(frame) / kTicksPerSecond + skippedSeconds - skippedBeforeLaunch);
}

void Time::Simulate(bool on) { simulated = on; }

bool Time::IsSimulated() { return simulated; }

void Time::PassRealTime(double seconds) { skippedSeconds += seconds; }

double Time::SimulatedSeconds() { return static_cast<double>(simulatedTicks) / kTicksPerSecond + skippedSeconds; }

void Time::Restart() {
  frame = 0;
  launchedAt = Clock::now();
  // The skipped total is never reset, so Real subtracts what had gathered before this launch.
  skippedBeforeLaunch = skippedSeconds;
}

void Time::Advance() {
  ++frame;
  ++simulatedTicks;
}

}  // namespace platform
