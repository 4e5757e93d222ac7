#pragma once

#include "platform/online/local/local_service.h"
#include "platform/online/remote_config.h"

namespace platform {

/// Serves one JSON object of keys. A value that is no string is served as its JSON text.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  static constexpr const char* kBuiltIn = "online/remote_config.json";

  /// `source` is a file or a web address; empty for the object that is packed with the game.
  explicit LocalRemoteConfig(std::string source = {}) : source(std::move(source)) {}

  Future<ServiceStatus> CheckDependencies() override;
  Future<ServiceStatus> Fetch() override;
  /// Keeps what a fetch gave, to be read after `Activate`; anything but a JSON object is refused and changes nothing.
  ServiceStatus Take(const std::optional<Json>& object);

 private:
  std::optional<Json> ReadFile() const;

  LocalService backend{"backend"}, service{"remote-config"};
  std::string source;
};

}  // namespace platform
