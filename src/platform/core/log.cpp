/*
 * Prints diagnostic lines to stderr through one shared logger. The formatted path stops at the
 * `logging` switch, before any text is built; `Announce` bypasses the switch.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

bool logging = false;

std::string WithoutColourTags(std::string_view line) {
  std::string plain;
  while (!line.empty()) {
    // "<color=red>Hi</color>" becomes "Hi". A tag with no closing bracket is kept as plain text,
    // one character at a time.
    const bool atTag = line.starts_with("<color") || line.starts_with("</color");
    const size_t tagEnd = atTag ? line.find('>') : line.npos;
    if (tagEnd == line.npos) plain += line.front();
    line.remove_prefix(tagEnd == line.npos ? 1 : tagEnd + 1);
  }
  return plain;
}

}  // namespace

void SetLogging(bool on) { logging = on; }

bool IsLogging() { return logging; }

void Announce(LogLevel level, std::string_view line) {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("latchkey");
    made->set_pattern("%^%l%$: %v");
    return made;
  }();
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger->log(kLevels[static_cast<int>(level)], WithoutColourTags(line));
}

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  if (logging) Announce(level, fmt::vformat(format, arguments));
}

}  // namespace platform
