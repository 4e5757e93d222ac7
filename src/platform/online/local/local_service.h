#pragma once

#include "platform/online/service.h"
#include "platform/scene/future.h"

namespace platform {

/// What a test can tell a local back end to suffer.
enum class Outage { None, Failing, Stalled, Offline };

/// The line between the game and a local back end: it carries the answers, and can be told to break.
class LocalService {
 public:
  /// `name` is what tests and play scripts call the service.
  explicit LocalService(std::string name);

  /// Holds until it is set again or the app ends. False when no back end of this launch has that name.
  static bool SetOutage(const std::string& name, Outage outage);

  /// `Offline` also while the device has no connection.
  ServiceStatus Status() const;

  /// Serves a request on a later tick, after `seconds` of real time and any stall: `serve` is given the status of that
  /// moment, does the work if it is `Ok`, and returns the answer.
  template <class F>
  auto Answer(F serve, float seconds = 0) const {
    const Future<std::invoke_result_t<F, ServiceStatus>> answer;
    WhenDue([this, answer, serve = std::move(serve)] { answer.Deliver(serve(Status())); }, seconds);
    return answer;
  }

 private:
  void WhenDue(std::function<void()> serve, float seconds) const;

  std::shared_ptr<Outage> outage = std::make_shared<Outage>();
};

}  // namespace platform
