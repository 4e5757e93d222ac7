/*
 * Turns misuse into exceptions and keeps a record of the ones that were caught. The throwing
 * functions end in a `std::runtime_error`; `Guarded` catches it and hands its text to
 * `ReportFault`, which logs it and stores it until `TakeFaults` empties the list.
 */
#include "platform/core/fault.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

constexpr size_t kFaultsKept = 100;

// Outlives a launch: a fault during shutdown must still be seen.
std::vector<std::string> faults;

}  // namespace

void Fault(std::string_view what) { throw std::runtime_error(std::string(what)); }

void FaultIndex(std::ptrdiff_t index, size_t count) {
  Fault(fmt::format("index {} is out of range: there are {}", index, count));
}

void FaultEmpty() { Fault("an empty reference was used"); }

void ReportFault(std::string_view what, const Component* where) {
  std::string line(what);
  if (where) line += fmt::format(" (in {} of {})", detail::ClassName(typeid(*where)), where->node().Path());
  Announce(LogLevel::Error, "Fault: " + line);
  // Past the limit a fault is still logged but not stored, so one that repeats every tick cannot
  // grow the list forever.
  if (faults.size() < kFaultsKept) faults.push_back(std::move(line));
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

}  // namespace platform
