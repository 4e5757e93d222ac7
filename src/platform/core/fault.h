// A fault is an exception in game code. It ends that callback or routine and is logged; the game goes on.
#pragma once

#include "platform/core/standard.h"

namespace platform {

class Component;

/// Content that cannot be used. The message names the file, the path in it and the reason.
class ContentError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fault(std::string_view what);
[[noreturn]] void FaultIndex(std::ptrdiff_t index, size_t count);
[[noreturn]] void FaultEmpty();

/// Logs and records a fault without throwing.
void ReportFault(std::string_view what, const Component* where = nullptr);
/// The faults since the last call. Tests and the scripted player fail on any.
std::vector<std::string> TakeFaults();

/// Runs `callback`; a fault ends it and no more.
template <class F>
void Guarded(const Component* where, F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(error.what(), where);
  }
}

}  // namespace platform
