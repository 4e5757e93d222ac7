#pragma once

#include "platform/core/date_time.h"
#include "platform/online/service.h"

namespace platform {

/// The device's local notifications.
class Notifications : public Service<Notifications> {
 public:
  struct Channel {
    enum class Importance { Low = 2, Default, High };
    std::string id, name, description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false, showsBadge = false, lights = false, vibrates = false;
    bool privateOnLockScreen = true;
  };
  struct Notification {
    int id = 0;
    std::string channel, title, text;
    DateTime fireTime;
    std::string smallIcon, largeIcon;
    int number = 0;
    bool bigText = false, cancelledByTap = false;
  };
  enum class Status { Unavailable, Unknown, Scheduled, Delivered };

  virtual void RegisterChannel(const Channel&) {}
  /// Replaces the one with the same id.
  virtual void Send(const Notification&) {}
  virtual Status StatusOf(int /*id*/) const { return Status::Unavailable; }
  /// Pending and shown ones alike.
  virtual void CancelAll() {}

  /// The player has opened the app by tapping that notification.
  virtual void Tap(int /*id*/) {}
  /// The id of that tap, until the next `CancelAll`.
  virtual std::optional<int> Tapped() const { return std::nullopt; }
};

}  // namespace platform
