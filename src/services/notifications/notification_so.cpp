/*
 * Adjusts a notification's delay to a minimum and to daytime, then hands it to the manager for
 * sending.
 */
#include "services/notifications/notification_so.h"

#include "room/constants.h"
#include "services/notifications/notifications_manager.h"

namespace services {
namespace {

constexpr int kFirstDayHour = 8, kFirstNightHour = 22;
// Seconds.
constexpr int kShortestDelay = 60, kSpacing = 120, kDay = 86400, kMorning = kFirstDayHour * 3600 + 60;

}  // namespace

REGISTER(NotificationSO) { FIELDS(notifName, notifId, dontPostponeNotification); }

void NotificationSO::ScheduleNotificationWithPresetText(const std::string& body, int secondsUntilNotif) const {
  int seconds = secondsUntilNotif;
  if (!dontPostponeNotification) {
    // The minimum comes first, so that the night check sees the delay really used.
    if (!*room::Constants::testLocalNotifications) seconds = std::max(seconds, kShortestDelay);
    seconds = GetActualSecondsToNotification(seconds);
  }
  NotificationsManager::instance->ScheduleNotification(body, seconds, notifId);
}

int NotificationSO::GetActualSecondsToNotification(int seconds) {
  const DateTime fire = DateTime::Now() + TimeSpan::FromSeconds(seconds);
  if (fire.Hour() >= kFirstDayHour && fire.Hour() < kFirstNightHour) return seconds;
  // This is the start of the firing day, counted from now. At 21:00 a delay of 7200 ends at 23:00:
  // 7200 - 82800 = -75600, plus 28860 and 86400 gives 39660, which is 08:01 tomorrow. With two
  // already planned, it is 08:05.
  const int toMidnight = seconds - static_cast<int>(fire.TimeOfDay().TotalSeconds());
  return toMidnight + kMorning + (fire.Hour() < kFirstDayHour ? 0 : kDay) +
         kSpacing * *NotificationsManager::numberOfScheduledNotifications;
}

}  // namespace services
