#pragma once

#include "platform/online/analytics.h"

/// An analytics back end that remembers what it is told.
class RecordedAnalytics final : public platform::Analytics {
 public:
  static RecordedAnalytics& Installed() {
    Install(std::make_unique<RecordedAnalytics>());
    return static_cast<RecordedAnalytics&>(Get());
  }

  void LogEvent(Channel channel, std::string_view name, const Parameters& parameters) override {
    const char* prefix = channel == Channel::Main ? "" : channel == Channel::Attribution ? "A:" : "S:";
    names.push_back(prefix + std::string(name));
    last[names.back()] = parameters;
  }
  bool IsAttributionStopped() const override { return attributionStopped; }

  /// The names since the last call, with "A:" or "S:" before those of the attribution and the second service.
  std::vector<std::string> Take() { return std::exchange(names, {}); }

  std::map<std::string, platform::Json> last;  // parameters, by name
  bool attributionStopped = false;

 private:
  std::vector<std::string> names;
};
