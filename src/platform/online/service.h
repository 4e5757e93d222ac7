// What every online service shares. See docs/services.md.
#pragma once

#include "platform/core/static.h"

namespace platform {

/// The base of a service's interface. The interface's own methods are its null back end, which serves until another
/// is installed: they do nothing, and answer that the service is not there.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Get() {
    if (!*backEnd) Install(std::make_unique<Interface>());
    return **backEnd;
  }
  /// For the rest of this launch.
  static void Install(std::unique_ptr<Interface> chosen) { backEnd = std::move(chosen); }

 private:
  static inline Static<std::unique_ptr<Interface>> backEnd;
};

/// How a request to a service ended.
enum class ServiceStatus { Ok, Failed, Offline };

}  // namespace platform
