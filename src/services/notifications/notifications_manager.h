#pragma once

#include "meta/economy/rewardable_item.h"
#include "services/notifications/notification_so.h"
#include "shell/localization/scriptable_text.h"

namespace services {

/// Plans local notifications when the app goes to the background. On the player's return it reports those that were
/// shown, rewards the one that was tapped, and cancels them all.
class NotificationsManager final : public Component {
 public:
  static void Describe(Type<NotificationsManager>& type);
  static inline Ref<NotificationsManager> instance;
  static inline Static<int> numberOfScheduledNotifications;  // in this run

  void CheckAndScheduleAllNotifications();
  void ScheduleNotification(const std::string& text, int64_t seconds, int id);
  /// The hours from now at which to remind of the wheel, whose free spin came `hoursSinceFreeSpin` ago.
  static List<int> DailyReminderHours(double hoursSinceFreeSpin);

  /// The check on return.
  void GetNotifications();
  void CheckStatus(int id);
  void CheckStatusForAllNotif();
  /// Its id, or "no_notification".
  static std::string GetInfoOfNotificationWhichOpenedTheApp();
  /// Each type pays once in an installation.
  void RewardedNotificationClicked(const std::string& type);
  void CancelAllNotif();
  static void CancelNotifications();

 private:
  using Records = List<Shared<NotificationSO>>;
  using Texts = List<Shared<shell::ScriptableText>>;

  void Awake() override { instance = this; }
  void Start() override;
  void OnBackground(bool inBackground) override;

  void ScheduleEngagement() const;
  void ScheduleReturningPlayer() const;
  void ScheduleDailyReward() const;
  void ScheduleOffers() const;
  Shared<meta::RewardableItem> TakeReward(const std::string& type) const;

  Records engagementNotifications, conditionalNotifications, dailyRewardNotifications, freeCoinsNotifications,
      freeHintsNotifications, purchaseNotFinishedNotifications;
  Texts engagementNotificationTexts, conditionalNotificationTexts, dailyRewardNotificationTexts,
      freeCoinsNotificationTexts, freeHintsNotificationTexts, purchaseNotFinishedNotificationTexts;
  Records notifications;  // all of them, for the test mode
  Shared<meta::RewardableItem> churnReward1, churnReward2, freeCoinsReward1, freeHintsReward1;

  bool callPause = false;
  bool hasDeliveredNotif = false;
  int testAddSec = 0;
};

/// Registers the channel that all notifications are sent on.
class NotificationInit final : public Component {
 public:
  static void Describe(Type<NotificationInit>& type);

 private:
  void Start() override;
};

class NotificationController final : public Component {
 public:
  static void Describe(Type<NotificationController>& type);
};

}  // namespace services
