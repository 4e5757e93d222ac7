#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// Knows whether the player's consent is needed, and may ask for it with a form of its own.
class Consent : public Service<Consent> {
 public:
  enum class Status { FormAccepted, FormNotRequired, ShowOwnForm, Failed };

  virtual void SetTestMode(bool /*active*/, std::string_view /*deviceId*/) {}
  virtual void SetKillSwitchLink(std::string_view /*link*/) {}
  virtual Future<Status> RequestStatus(bool /*underAge*/) { return Future<Status>::Of(Status::Failed); }
};

}  // namespace platform
