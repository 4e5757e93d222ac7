#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// Settings that can be changed without a new release: one text for each key.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  using Values = std::map<std::string, std::string>;

  /// Whether the backend that this, the database and analytics stand on can run on this device.
  virtual Future<ServiceStatus> CheckDependencies() { return Future<ServiceStatus>::Of(ServiceStatus::Failed); }
  /// What is fetched is not read before `Activate`.
  virtual Future<ServiceStatus> Fetch() { return Future<ServiceStatus>::Of(ServiceStatus::Failed); }

  /// Answers once they are registered.
  Future<bool> SetDefaults(Values values);
  void Activate() { active = fetched; }
  /// The active value, else the default, else empty.
  std::string Text(const std::string& key) const;
  /// True for "true", "yes", "on" and "1", in any case.
  bool Boolean(const std::string& key) const;

 protected:
  Values fetched;

 private:
  Values defaults, active;
};

}  // namespace platform
