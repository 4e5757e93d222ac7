#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// The app store's rating prompt.
class Review : public Service<Review> {
 public:
  struct Ticket {
    ServiceStatus status = ServiceStatus::Failed;
  };

  virtual Future<Ticket> RequestFlow() { return Future<Ticket>::Of({}); }
  /// Answers when the prompt has closed. The store may also show none, and answer at once with no error.
  virtual Future<ServiceStatus> LaunchFlow(const Ticket&) { return Future<ServiceStatus>::Of(ServiceStatus::Failed); }
};

}  // namespace platform
