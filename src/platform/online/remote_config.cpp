/*
 * Looks settings up by key, in the activated values first and then in the defaults.
 */
#include "platform/online/remote_config.h"

#include "platform/core/strings.h"

namespace platform {

Future<bool> RemoteConfig::SetDefaults(Values values) {
  defaults = std::move(values);
  return Future<bool>::Of(true);
}

std::string RemoteConfig::Text(const std::string& key) const {
  // Presence decides, not content: an active value that is empty still hides the default.
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

bool RemoteConfig::Boolean(const std::string& key) const {
  const std::string text = Text(key);
  // " Yes " counts as true; a missing key reads as empty text, and so as false.
  return std::ranges::any_of(std::array{"true", "yes", "on", "1"},
                             [&](const char* word) { return EqualsIgnoringCase(Trim(text), word); });
}

}  // namespace platform
