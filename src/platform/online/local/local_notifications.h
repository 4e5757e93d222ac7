#pragma once

#include "platform/core/json.h"
#include "platform/online/notifications.h"

namespace platform {

/// Keeps the schedule in notifications.json in the data directory. Nothing is shown: a notification counts as
/// delivered once its time has come, or once it has been tapped.
class LocalNotifications final : public Notifications {
 public:
  LocalNotifications();

  void RegisterChannel(const Channel& channel) override { channels.insert(channel.id); }
  /// As on a phone, one for an unregistered channel is dropped.
  void Send(const Notification& notification) override;
  Status StatusOf(int id) const override;
  void CancelAll() override;
  void Tap(int id) override { tapped = id; }
  std::optional<int> Tapped() const override { return tapped; }

  /// What has been sent and not cancelled, by id.
  const std::map<int, Notification>& Schedule() const { return schedule; }

 private:
  void Store() const;

  std::set<std::string> channels;
  std::map<int, Notification> schedule;
  std::optional<int> tapped;
};

}  // namespace platform
