/*
 * Checks the timing of reminders, the hours of silence, the emoji put around a notification and
 * the reward for tapping one. The first two call static functions with plain numbers; the others
 * build their component from a small scene.
 */
#include "platform/core/date_time.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/notifications/emojis.h"
#include "services/notifications/notifications_manager.h"
#include "support/scene_test.h"

namespace services {
namespace {

using NotificationsTest = SceneTest;

TEST_F(NotificationsTest, DailyRemindersKeepTheRhythmOfTheFreeSpin) {
  // Reminders fall 24, 48, 96 and 144 hours after the spin and then every 72. The elapsed time is
  // taken off and rounded down: 1.5 gives 22 for 24, and 30 skips the first mark and gives 18 for
  // 48. A negative time counts as zero, and from 288 on the list no longer changes.
  const std::pair<double, List<int>> cases[] = {
      {-5, {24, 48, 96, 144, 216, 288}},       {1.5, {22, 46, 94, 142, 214, 286, 358}},
      {30, {18, 66, 114, 186, 258, 330, 402}}, {287, {1, 73, 145, 217, 289, 361, 433}},
      {288, {72, 144, 216, 288, 360, 432}},    {1e7, {72, 144, 216, 288, 360, 432}}};
  for (const auto& [since, hours] : cases) EXPECT_EQ(NotificationsManager::DailyReminderHours(since), hours) << since;
}

TEST_F(NotificationsTest, NothingComesAtNight) {
  SetSimulatedCalendar(DateTime::Of(2026, 3, 4, 21, 30, 0, DateTime::Kind::Utc));
  NotificationsManager::numberOfScheduledNotifications = 2;
  // The clock stands at 21:30, so 29 minutes lead to 21:59 and stay. From 22:00 (30) to 07:59
  // (629) the time moves to 635 minutes, which is 08:05; 630 is 08:00 and stays.
  const std::pair<int, int> minutes[] = {{29, 29}, {30, 635}, {180, 635}, {629, 635}, {630, 630}};
  for (const auto& [asked, given] : minutes) {
    EXPECT_EQ(NotificationSO::GetActualSecondsToNotification(asked * 60), given * 60) << asked;
  }
}

TEST_F(NotificationsTest, EmojiComeFromTheirTableWithASpaceBehind) {
  Build(
      R"({"Emojis": {"notifEmotikoni": [{"nizEmotikonaPreNotifikacije": ["winking_face", 822, "first_place_medal"]}]}})");
  EXPECT_EQ(MiscellaneousHelper::EmojiDecoder(Emojis::emojisInstance->VratiEmotikonePreNotifikacije(0)), "😉🕦🥇 ");
  // The row has no list for this call, and without emoji there is no trailing space either.
  EXPECT_EQ(Emojis::emojisInstance->VratiEmotikonePosleNotifikacije(0), "");
}

// No tutorial controller need be in the scene: the stored tutorial state alone decides.
TEST_F(NotificationsTest, ANotificationPaysNothingDuringTheTutorial) {
  const auto notifications =
      Build(R"({"NotificationsManager": {"freeCoinsReward1": {"rewards": [{"itemType": "Coins", "amount": 5}]},
          "engagementNotifications": [{}, {}, {}, {}], "conditionalNotifications": [{}, {}, {}],
          "dailyRewardNotifications": [{}, {}, {}, {}, {}, {}, {}]}})")
          ->Get<NotificationsManager>();
  // This key is written when the reward is paid. The same tap pays once the tutorial is over, so
  // the earlier one has not used it up.
  const std::string paid = "RewardNotifClickedfree_coins_notif_1";
  room::Constants::tutorialActive = true;
  notifications->RewardedNotificationClicked("free_coins_notif_1");
  EXPECT_FALSE(Prefs::Has(paid));
  room::Constants::tutorialActive = false;
  notifications->RewardedNotificationClicked("free_coins_notif_1");
  EXPECT_TRUE(Prefs::Has(paid));
}

}  // namespace
}  // namespace services
