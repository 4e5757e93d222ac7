/*
 * Plans reminders and offers when the app goes to the background, and settles them on return. Each
 * planner picks a text and a delay, and its NotificationSO adjusts the delay and calls back into
 * ScheduleNotification, which sends it. On return, GetNotifications reads which ids were
 * delivered, pays and logs the tapped one, then cancels the rest. Ids tie the two halves together,
 * since KindOf derives the analytics name and the reward from them. Preferences remember which
 * offers and rewards have been used up.
 */
#include "services/notifications/notifications_manager.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/store/my_iap_manager.h"
#include "meta/wheel/spin_the_wheel_controller.h"
#include "platform/device/host.h"
#include "platform/online/notifications.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/analytics/event_logging_controller.h"
#include "services/notifications/emojis.h"
#include "shell/dialogs/ui_manager.h"

namespace services {
namespace {

using room::Constants;

constexpr const char* kProductName = "Latchkey";
constexpr const char *kChurn = "churn_notif_1", *kFreeCoins = "free_coins_notif_1", *kFreeHints = "free_hints_notif_1";
constexpr const char* kChurnRewardKey = "churn_notif_reward";

// Delays, in seconds.
constexpr int kMinuteSeconds = 60, kHourSeconds = 3600, kDaySeconds = 86400, kTestStep = 10;
const List<int> kEngagementDelays = {3 * kDaySeconds, 6 * kDaySeconds, 9 * kDaySeconds, 12 * kDaySeconds};
const List<int> kReturningDelays = {kHourSeconds, kDaySeconds, 7 * kDaySeconds};
constexpr int kFreeCoinsDelay = 5 * kMinuteSeconds, kFreeHintsDelay = kMinuteSeconds,
              kPurchaseDelay = 5 * kMinuteSeconds;
// The gaps between daily reminders, not times from now; DailyReminderHours adds them up.
const List<int> kDailyGapHours = {24, 24, 48, 48, 72, 72};

constexpr int kFirstFreeHintsLevel = 4, kLastFreeHintsLevel = 9;
constexpr int kEngagementEmojis = 0, kDailyEmojis = 2;  // the first of two sets
constexpr int kFirstId = 100, kLastId = 119;

// An empty `reward` means that a tap is only logged.
struct Kind {
  int firstId, lastId;
  std::string name, reward;
};

// Id 105 gives "daily_reward". An id outside the table is named by its number and has no reward,
// so 119 gives "119".
Kind KindOf(int id) {
  static const List<Kind> kKinds = {{100, 102, "conditional", kChurn},
                                    {103, 111, "daily_reward"},
                                    {112, 115, "engagement"},
                                    {116, 116, "purchase_not_finished"},
                                    {117, 117, "free_coins", kFreeCoins},
                                    {118, 118, "zero_under_10_lvls_reward", kFreeHints}};
  const Kind* known = kKinds.Find([id](const Kind& kind) { return kind.firstId <= id && id <= kind.lastId; });
  return known ? *known : Kind{id, id, std::to_string(id)};
}

// Without the helper component the text stays escaped.
std::string DecodeFromUtf8_Android(const std::string& text) {
  return MiscellaneousHelper::_instance ? MiscellaneousHelper::EmojiDecoder(text) : text;
}

/// The second and the third text are framed by emoji.
std::string RandomText(const List<Shared<shell::ScriptableText>>& texts, int firstEmojiSet) {
  const int index = Random::Range(0, texts.Count());
  if (index != 1 && index != 2) return texts[index]->textData;
  const Emojis& emojis = *Emojis::emojisInstance;
  // Text 1 takes the first of the two sets and text 2 the second: for daily reminders, sets 2 and
  // 3. Only the emoji are decoded, as the text itself is not escaped.
  const int set = firstEmojiSet + index - 1;
  return DecodeFromUtf8_Android(emojis.VratiEmotikonePreNotifikacije(set)) + texts[index]->textData +
         DecodeFromUtf8_Android(emojis.VratiEmotikonePosleNotifikacije(set));
}

/// True only at the first call with that key in an installation.
bool UseOnce(const char* key) {
  if (Prefs::Has(key)) return false;
  Prefs::SetString(key, "asd");
  return true;
}

const meta::UserInventory& Wallet() { return *meta::EconomyManager::instance->inventory; }

}  // namespace

REGISTER(NotificationController) {}
REGISTER(NotificationInit) {}

REGISTER(NotificationsManager) {
  FIELDS(engagementNotifications, conditionalNotifications, dailyRewardNotifications, freeCoinsNotifications,
         freeHintsNotifications, purchaseNotFinishedNotifications, engagementNotificationTexts,
         conditionalNotificationTexts, dailyRewardNotificationTexts, freeCoinsNotificationTexts,
         freeHintsNotificationTexts, purchaseNotFinishedNotificationTexts, notifications, churnReward1, churnReward2,
         freeCoinsReward1, freeHintsReward1);
  OPERATIONS(CheckAndScheduleAllNotifications, GetNotifications, RewardedNotificationClicked, CancelAllNotif,
             CancelNotifications);
  type.Require("it needs four engagement, three returning-player and seven daily notifications",
               [](const NotificationsManager& manager) {
                 // The daily list needs one more record than there are gaps, because
                 // DailyReminderHours can return seven hours from six gaps.
                 return manager.engagementNotifications.size() >= kEngagementDelays.size() &&
                        manager.conditionalNotifications.size() >= kReturningDelays.size() &&
                        manager.dailyRewardNotifications.size() > kDailyGapHours.size();
               });
}

void NotificationInit::Start() {
  // ScheduleNotification sends on the channel with this same id, so the two must keep sharing the
  // constant.
  Notifications::Get().RegisterChannel(
      {Constants::notificationChanel, "Tavrick", "Generic notifications", Notifications::Channel::Importance::High});
}

// Until this has run, going to the background plans nothing.
void NotificationsManager::Start() {
  callPause = true;
  numberOfScheduledNotifications = 0;
}

void NotificationsManager::OnBackground(bool inBackground) {
  if (inBackground && callPause) CheckAndScheduleAllNotifications();
}

void NotificationsManager::CheckAndScheduleAllNotifications() {
  if (!*Constants::notificationsEnabled) return;
  if (*Constants::testLocalNotifications) {
    // The zero delay is a placeholder: ScheduleNotification replaces it in test mode, so the
    // records arrive 10, 20, 30 seconds from now and so on.
    for (const auto& record : notifications) record->ScheduleNotificationWithPresetText(record->notifName, 0);
    return;
  }
  // The order matters at night: each notification sent raises the count that spaces out the ones
  // moved to the morning, so earlier planners get the earlier places.
  ScheduleEngagement();
  if (*Constants::userIsChurn) ScheduleReturningPlayer();
  ScheduleDailyReward();
  ScheduleOffers();
}

void NotificationsManager::ScheduleEngagement() const {
  for (int i = 0; i < kEngagementDelays.Count(); ++i) {
    engagementNotifications[i]->ScheduleNotificationWithPresetText(
        RandomText(engagementNotificationTexts, kEngagementEmojis), kEngagementDelays[i]);
  }
}

void NotificationsManager::ScheduleReturningPlayer() const {
  // A player who cannot pay for a hint gets the second text. The stored number, 1 or 2, makes a
  // later tap pay the reward that belongs to the text shown.
  const int variant = Wallet().coinsBalance < *Constants::oneHintPrice ? 1 : 0;
  Prefs::SetInt(kChurnRewardKey, variant + 1);
  for (int i = 0; i < kReturningDelays.Count(); ++i) {
    conditionalNotifications[i]->ScheduleNotificationWithPresetText(conditionalNotificationTexts[variant]->textData,
                                                                    kReturningDelays[i]);
  }
}

// 30 hours after the spin, the first gap of 24 is over and the second ends at 48, so the reminders
// come in 18, 66, 114, 186, 258, 330 and 402 hours. A spin still ahead starts afresh with 24, 48,
// 96, 144, 216 and 288. Once all the gaps have passed, at 288 hours, six reminders follow 72 hours
// apart.
List<int> NotificationsManager::DailyReminderHours(double hoursSinceFreeSpin) {
  const int gaps = kDailyGapHours.Count();
  // Indexes past the end repeat the last gap, which the loops below rely on.
  const auto gap = [&](int index) { return kDailyGapHours[std::min(index, gaps - 1)]; };

  // The reminders keep to the rhythm that began with the free spin, from the first of its gaps that has not ended.
  int first = 0;
  double sum = gap(0);
  while (first < gaps && hoursSinceFreeSpin >= sum) sum += gap(++first);
  const bool inRhythm = hoursSinceFreeSpin >= 0 && first < gaps;

  // Rounding can give 0 hours when a gap is nearly over; a record that may be postponed then still
  // waits the minimum delay.
  List<int> hours = {inRhythm ? static_cast<int>(std::nearbyint(sum - hoursSinceFreeSpin)) : gap(first)};
  while (hours.Count() < (inRhythm ? gaps + 1 : gaps)) hours.push_back(hours.back() + gap(first + hours.Count()));
  return hours;
}

void NotificationsManager::ScheduleDailyReward() const {
  const DateTime freeSpin = meta::SpinTheWheelController::instance->GetTimeOfNextAvailableFreeSpin();
  // Negative while the free spin is still to come.
  const List<int> hours = DailyReminderHours((DateTime::Now() - freeSpin).TotalHours());
  for (int i = 0; i < hours.Count(); ++i) {
    dailyRewardNotifications[i]->ScheduleNotificationWithPresetText(
        RandomText(dailyRewardNotificationTexts, kDailyEmojis), hours[i] * kHourSeconds);
  }
}

void NotificationsManager::ScheduleOffers() const {
  // Uses only the first record and the first text, so both lists must have an entry.
  const auto schedule = [](const Records& records, const Texts& texts, int seconds) {
    records[0]->ScheduleNotificationWithPresetText(texts[0]->textData, seconds);
  };
  // UseOnce stands last so that a player with enough coins does not use up the offer.
  if (Wallet().coinsBalance <= *Constants::freeCoinsNotifLimit && UseOnce("freeCoinsNotifUsed")) {
    schedule(freeCoinsNotifications, freeCoinsNotificationTexts, kFreeCoinsDelay);
  }
  const int level = room::LevelOrder::instance->startedLevelIndex;
  const bool helpless = Wallet().coinsBalance <= *Constants::oneHintPrice && Wallet().hintsBalance <= 0;
  if (helpless && level >= kFirstFreeHintsLevel && level <= kLastFreeHintsLevel && UseOnce("freeHintsNotifUsed")) {
    schedule(freeHintsNotifications, freeHintsNotificationTexts, kFreeHintsDelay);
  }
  // Unlike the two offers above, this one has no once-only key and is planned each time the app
  // leaves with a purchase open.
  if (const auto store = meta::MyIAPManager::instance; store && store->purchaseInProgress) {
    schedule(purchaseNotFinishedNotifications, purchaseNotFinishedNotificationTexts, kPurchaseDelay);
  }
}

void NotificationsManager::ScheduleNotification(const std::string& text, int64_t seconds, int id) {
  if (*Constants::testLocalNotifications) {
    // The running sum keeps test notifications ten seconds apart, whatever delay was asked for.
    seconds = testAddSec += kTestStep;
  } else {
    // Raised after the caller has worked out its delay, so the first one moved to the morning in a
    // run is not shifted by itself.
    ++*numberOfScheduledNotifications;
  }
  Notifications::Get().Send({.id = id,
                             .channel = Constants::notificationChanel,
                             .title = kProductName,
                             .text = text,
                             .fireTime = DateTime::Now() + TimeSpan::FromSeconds(static_cast<double>(seconds)),
                             .smallIcon = "icon_small",
                             .largeIcon = "icon_large",
                             .number = id,
                             .bigText = true});
}

// Statuses have to be read before CancelAllNotif clears the notifications. CheckStatus sets the
// flag, so it is reset first to forget the previous return.
void NotificationsManager::GetNotifications() {
  hasDeliveredNotif = false;
  CheckStatusForAllNotif();
  // "no_notification" does not parse as a number, so a start without a tap skips this block. A tap
  // is logged even if its reward was paid before.
  if (const auto opener = ParseInt(GetInfoOfNotificationWhichOpenedTheApp()); hasDeliveredNotif && opener) {
    const Kind kind = KindOf(*opener);
    if (!kind.reward.empty()) RewardedNotificationClicked(kind.reward);
    EventLoggingController::LogujFirebase("notif_" + kind.name + "_click");
  }
  CancelAllNotif();
}

void NotificationsManager::CheckStatusForAllNotif() {
  for (int id = kFirstId; id <= kLastId; ++id) CheckStatus(id);
}

// Besides logging, it raises the flag without which GetNotifications ignores a tap. Id 113 is
// logged as "notif_engagement_imp".
void NotificationsManager::CheckStatus(int id) {
  const Notifications::Status status = Notifications::Get().StatusOf(id);
  if (status != Notifications::Status::Delivered) return Log("Notification {}: {}", id, EnumName(status));
  hasDeliveredNotif = true;
  EventLoggingController::LogujFirebase("notif_" + KindOf(id).name + "_imp");
}

std::string NotificationsManager::GetInfoOfNotificationWhichOpenedTheApp() {
  const std::optional<int> tapped = Notifications::Get().Tapped();
  return tapped ? std::to_string(*tapped) : "no_notification";
}

// Taking the churn reward moves the stored number on: 1 pays the first reward and leaves 2, 2 pays
// the second and leaves 3, and 3 pays nothing. Call it only when the reward will really be given.
// An unknown type gives null.
Shared<meta::RewardableItem> NotificationsManager::TakeReward(const std::string& type) const {
  if (Contains(type, kChurn)) {
    const int variant = Prefs::GetInt(kChurnRewardKey, 1);
    if (variant != 1 && variant != 2) return nullptr;
    Prefs::SetInt(kChurnRewardKey, variant + 1);
    return variant == 1 ? churnReward1 : churnReward2;
  }
  if (Contains(type, kFreeCoins)) return freeCoinsReward1;
  return Contains(type, kFreeHints) ? freeHintsReward1 : nullptr;
}

void NotificationsManager::RewardedNotificationClicked(const std::string& type) {
  // Returns before anything is marked as paid, so a tap during the tutorial does not use up the
  // reward.
  if (guidance::TutorialController::IsTutorialActive()) return;
  const std::string paidKey = "RewardNotifClicked" + type;
  // Checked before TakeReward, which changes the stored churn number.
  if (Prefs::Has(paidKey)) return Log("The notification reward {} has been paid before", type);
  const Shared<meta::RewardableItem> reward = TakeReward(type);
  if (!reward) return;

  *Constants::purchasableItemStatic = nullptr;
  *Constants::rewardableItemStatic = reward;
  // ShowDialog receives only an id, so the reward is laid out in these shared values before the
  // dialog opens.
  Constants::notificationRewards = true;
  shell::ShowDialog(shell::DialogIDs::RewardDialog);
  Prefs::SetString(paidKey, "sss");
}

// Restarting the sum lets the next test round begin at ten seconds again.
void NotificationsManager::CancelAllNotif() {
  Notifications::Get().CancelAll();
  testAddSec = 0;
}

void NotificationsManager::CancelNotifications() { Host::Call("CancelNotifications", {"asasas"}); }

}  // namespace services
