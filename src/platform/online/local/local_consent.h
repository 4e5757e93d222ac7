#pragma once

#include "platform/online/consent.h"
#include "platform/online/local/local_service.h"

namespace platform {

/// Has no form of its own, so it leaves the question to the game's screen, whose answer the game stores.
class LocalConsent final : public Consent {
 public:
  Future<Status> RequestStatus(bool /*underAge*/) override {
    return service.Answer(
        [](ServiceStatus status) { return status == ServiceStatus::Ok ? Status::ShowOwnForm : Status::Failed; });
  }

 private:
  LocalService service{"consent"};
};

}  // namespace platform
