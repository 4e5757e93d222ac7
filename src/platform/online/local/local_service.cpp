/*
 * Delays the answers of a local back end and lets a test break them by name. The service owns its
 * outage value, while the map and the waiting requests hold it weakly, so both can tell when the
 * service is gone.
 */
#include "platform/online/local/local_service.h"

#include "platform/core/time.h"
#include "platform/device/device.h"

namespace platform {
namespace {

Static<std::map<std::string, std::weak_ptr<Outage>>> outages;

/// A request is dropped when its back end has gone.
void Poll(std::weak_ptr<Outage> line, float dueAt, std::function<void()> serve) {
  Later([=] {
    const auto outage = line.lock();
    if (!outage) return;
    // A stall holds a request even past its due time. `Failing` and `Offline` do not hold it: it
    // is served when due, and `Status` reports them.
    if (*outage == Outage::Stalled || Time::Real() < dueAt) return Poll(line, dueAt, serve);
    serve();
  });
}

}  // namespace

LocalService::LocalService(std::string name) { (*outages)[std::move(name)] = outage; }

bool LocalService::SetOutage(const std::string& name, Outage outage) {
  // An unknown name gets an empty entry here, which locks to null like that of a service that is
  // gone.
  const auto current = (*outages)[name].lock();
  if (current) *current = outage;
  return current != nullptr;
}

ServiceStatus LocalService::Status() const {
  if (*outage == Outage::Failing) return ServiceStatus::Failed;
  return *outage == Outage::Offline || !Device::IsOnline() ? ServiceStatus::Offline : ServiceStatus::Ok;
}

void LocalService::WhenDue(std::function<void()> serve, float seconds) const {
  Poll(outage, Time::Real() + seconds, std::move(serve));
}

}  // namespace platform
