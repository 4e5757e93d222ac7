#pragma once

#include "game.h"

namespace services {

/// One notification that the game may plan.
struct NotificationSO {
  static void Describe(Type<NotificationSO>& type);

  /// Plans it a minute from now at the earliest, and outside the night.
  void ScheduleNotificationWithPresetText(const std::string& body, int secondsUntilNotif) const;
  /// The delay, moved on to the morning if it would end at night. Moved notifications come two minutes apart.
  static int GetActualSecondsToNotification(int seconds);

  std::string notifName;
  int notifId = 0;                        // decides how it is reported and rewarded
  bool dontPostponeNotification = false;  // it comes exactly after its delay
};

}  // namespace services
