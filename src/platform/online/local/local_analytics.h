#pragma once

#include "platform/online/analytics.h"
#include "platform/online/local/local_service.h"

namespace platform {

/// Sends nothing anywhere: each event becomes a line of JSON in the data directory, with or without a connection.
///
///     {"time":1772357400,"service":"Main","event":"retention","parameters":{"day":3}}
///     {"time":1772357400,"service":"Main","property":"total_rev_property","value":"0.5"}
///
/// While "analytics" is failing, events are lost and the attribution service is stopped.
class LocalAnalytics final : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  /// A full file takes this name, in place of the one before it.
  static constexpr const char* kOlderFile = "analytics.old.jsonl";

  explicit LocalAnalytics(size_t bytesPerFile = 1 << 20) : bytesPerFile(bytesPerFile) {}

  void LogEvent(Channel channel, std::string_view name, const Parameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  bool IsAttributionStopped() const override { return IsFailing(); }

  /// The lines of both files, oldest first. Damaged ones are left out.
  static List<Json> ReadAll();

 private:
  bool IsFailing() const { return service.Status() == ServiceStatus::Failed; }
  void Append(Channel channel, Json::Object entry) const;

  LocalService service{"analytics"};
  size_t bytesPerFile;
};

}  // namespace platform
