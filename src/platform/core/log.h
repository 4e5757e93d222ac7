// Diagnostic lines. They are never faults, whatever their level. Colour tags become terminal colours or are dropped.
#pragma once

#include "platform/core/standard.h"

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Whether `Log`, `LogWarning` and `LogError` print. Off by default.
void SetLogging(bool on);
bool IsLogging();
/// Prints whether or not logging is on: for what the person at the machine must know.
void Announce(LogLevel level, std::string_view line);
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... arguments) {
  LogFormatted(LogLevel::Info, format, fmt::make_format_args(arguments...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
  LogFormatted(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
  LogFormatted(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace platform
