/*
 * Answers a rating request with a short notice, after passing the service's status through a
 * ticket.
 */
#include "platform/online/local/local_review.h"

#include "platform/device/host.h"

namespace platform {

Future<Review::Ticket> LocalReview::RequestFlow() {
  return service.Answer([](ServiceStatus status) { return Ticket{status}; });
}

Future<ServiceStatus> LocalReview::LaunchFlow(const Ticket& ticket) {
  if (ticket.status != ServiceStatus::Ok) return Review::LaunchFlow(ticket);
  const bool shows = service.Status() == ServiceStatus::Ok;
  if (shows) Host::ToastMessage("Thank you! This copy has no app store, so no rating is sent.");
  // The answer is held back for promptSeconds only when the notice is up; otherwise the delay is
  // 0.
  return service.Answer([](ServiceStatus status) { return status; }, shows ? promptSeconds : 0);
}

}  // namespace platform
