#pragma once

#include "platform/online/local/local_service.h"
#include "platform/online/review.h"

namespace platform {

/// There is no store to take a rating, so the prompt is a notice that says so.
class LocalReview final : public Review {
 public:
  explicit LocalReview(float promptSeconds = 2) : promptSeconds(promptSeconds) {}

  Future<Ticket> RequestFlow() override;
  Future<ServiceStatus> LaunchFlow(const Ticket& ticket) override;

 private:
  LocalService service{"review"};
  float promptSeconds;
};

}  // namespace platform
