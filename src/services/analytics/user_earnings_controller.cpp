/*
 * Adds up the player's revenue in the stored preferences and splits their time in the app into
 * sessions. A purchase is looked up among the announced prices, converted to dollars and passed to
 * the handler that also takes advert revenue, which raises the totals and reports them. Focus
 * changes drive the sessions: a return after more than 30 seconds opens a new one and checks
 * retention. The stored start, end and time spent are read together, so a change to one affects
 * the others.
 */
#include "services/analytics/user_earnings_controller.h"

#include "platform/net/web.h"
#include "services/analytics/currency_conversation_helper.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/stored_date.h"

namespace services {
namespace {

constexpr const char* kTotalEarnings = "USER_TOTAL_EARNINGS_PREFS_KEY";
constexpr const char* kAdsEarnings = "USER_ADS_EARNINGS_PREFS_KEY";
constexpr const char* kPurchases = "total_inapps_count";
constexpr const char* kRatesFetched = "currency_fetch_success_time_prefs_key";
constexpr const char* kSessions = "SessionsCount";
constexpr const char* kFirstSession = "FirstSessionTimestamp";
constexpr const char* kSessionStart = "StartSessionTimestamp";
constexpr const char* kSessionEnd = "EndSessionTimestamp";
constexpr const char* kTimeSpent = "TimeSpentInApplication";

constexpr double kRatesMinutes = 1440, kSessionGapSeconds = 30;
// Longest first, because RetentionDay returns the first one that fits.
constexpr int kRetentionDays[] = {30, 14, 7, 3, 1};
constexpr int kMorningHour = 5, kNightEndsHour = 4;
constexpr UserEarningsFloors kFloors[] = {{0.05f, "ltv_0005"}, {0.10f, "ltv_0010"}, {0.50f, "ltv_0050"},
                                          {1, "ltv_0100"},     {5, "ltv_0500"},     {10, "ltv_1000"},
                                          {20, "ltv_2000"},    {30, "ltv_3000"},    {50, "ltv_5000"}};

float AddTo(const char* key, float amount) {
  Prefs::SetFloat(key, Prefs::GetFloat(key) + amount);
  return Prefs::GetFloat(key);
}

// Marks the current total under this level's number and returns the growth since the mark of the
// level before. With 0.30 marked at level 4 and a total of 0.50 at level 5, it returns 0.20.
float SinceLevelBefore(const std::string& key, int levelIndex) {
  const float total = Prefs::GetFloat(key);
  Prefs::SetFloat(key + std::to_string(levelIndex), total);
  return total - Prefs::GetFloat(key + std::to_string(levelIndex - 1));
}

/// 0 while it is still the day of the first session.
int RetentionDay(DateTime first, DateTime now) {
  for (const int day : kRetentionDays) {
    if (day > 1 && (now - first).Days() >= day) return day;
  }
  // Day 1 starts at 5 in the morning, not after 24 hours. A first session on Monday at 23:00
  // reaches it on Tuesday at 5:00. One at 2:00 counts as part of the night before, so it reaches
  // day 1 at 5:00 that same day.
  return now.Hour() >= kMorningHour && (now.Date() != first.Date() || first.Hour() < kNightEndsHour) ? 1 : 0;
}

void LogOnce(const std::string& flag, void (*log)(int), int day) {
  if (Prefs::Has(flag)) return;
  Prefs::SetString(flag, "asd");
  log(day);
}

void CheckRetention(DateTime now) {
  // Without a first session, the start of the previous one stands in, so this has to run before
  // CheckIfNewSession overwrites that start.
  if (!StoredDate(kFirstSession)) StoreDate(kFirstSession, StoredDate(kSessionStart).value_or(now));
  const int reached = RetentionDay(*StoredDate(kFirstSession), now);
  // The first event names just the day reached, the full one also the shorter days. A player who
  // returns after 8 days reaches 7, which logs retention 7 and full retention 7, 3 and 1, except
  // for those already flagged.
  for (const int day : kRetentionDays) {
    if (day == reached) LogOnce(fmt::format("retention_day_{}_logged", day), EventLoggingController::LogRetention, day);
    if (day <= reached)
      LogOnce(fmt::format("retention_day_{}_full_logged", day), EventLoggingController::LogRetentionFull, day);
  }
}

}  // namespace

REGISTER(UserEarningsController) {
  FIELDS(jsonCurrencyLink);
  OPERATIONS(ResetRevenueForCurrentSession);
}

void UserEarningsController::Awake() {
  // A second copy leaves before it subscribes, so no amount is counted twice.
  if (instance) return Destroy(node());
  instance = this;
  KeepAcrossScenes(node());
  addNewUserEarningsEvent->Add(this, &UserEarningsController::AddNewUserEarningsHandler);
  addNewInAppPriceEvent->Add(this, &UserEarningsController::AddNewInAppPriceHandler);
  addNewInappToEarnings->Add(this, &UserEarningsController::AddNewInAppToEarningsHandler);
}

void UserEarningsController::Start() {
  OnFocus(true);
  if (CheckIfCurrencyRefreshIsRequired()) StartRoutine(RefreshRates());
}

bool UserEarningsController::CheckIfCurrencyRefreshIsRequired() {
  const auto fetched = StoredDate(kRatesFetched);
  if (!fetched) return true;
  const double minutes = (DateTime::Now() - *fetched).TotalMinutes();
  LogWarning("difference.Minutes: {}", minutes);
  return minutes > kRatesMinutes;
}

Routine UserEarningsController::RefreshRates() {
  const WebResponse response = co_await Web::Get(jsonCurrencyLink);
  // A failed or unusable answer leaves the old rates and their date in place, so the next Start
  // tries again.
  if (!response.IsOk() || !CurrencyConversationHelper::HoldsRates(response.body)) co_return;
  CurrencyConversationHelper::StoreJsonInMemory(response.body);
  Log("Conversion CurrencyRefresher finished download");
  StoreDate(kRatesFetched, DateTime::Now());
}

void UserEarningsController::AddNewUserEarningsHandler(float amount, bool isAd) {
  const float total = AddTo(kTotalEarnings, amount);
  currentSessionRevenue += amount;
  EventLoggingController::SetUserProperty("total_rev_property", fmt::to_string(total));
  // One amount can pass several floors: going from 0.08 to 0.60 reports 0.10 and 0.50, while 0.05
  // is held back by its stored flag.
  for (const UserEarningsFloors& floor : kFloors) {
    if (total > floor.user_floor_value) floor.LogAppropriateEventIfNeeded();
  }
  EventLoggingController::LogEventForCurrentSessionEarnings(amount);
  if (!isAd) return;
  currentSessionRevenueForAds += amount;
  AddTo(kAdsEarnings, amount);
  EventLoggingController::LogEventForCurrentSessionEarningsForAds(amount);
}

void UserEarningsController::AddNewInAppPriceHandler(const std::string& key, const InAppPrice& price) {
  inappPricesDictionary.try_emplace(key, price);
}

void UserEarningsController::AddNewInAppToEarningsHandler(const std::string& key) {
  // A product whose price was not announced in this run adds neither revenue nor a purchase.
  if (!inappPricesDictionary.contains(key)) return;
  const InAppPrice& price = inappPricesDictionary.at(key);
  const float dollars = CurrencyConversationHelper::ReturnPriceInUSDollars(price.isoCurrencyCode, price.inappValue);
  AddNewUserEarningsHandler(dollars, false);
  EventLoggingController::LogEventForCurrentSessionEarningsInApp(dollars);
  Prefs::SetInt(kPurchases, getInappsCount() + 1);
}

float UserEarningsController::getTotalUserEarningsInUsDollars() const { return Prefs::GetFloat(kTotalEarnings); }
int UserEarningsController::getInappsCount() const { return Prefs::GetInt(kPurchases); }
int UserEarningsController::GetSessionsCount() const { return Prefs::GetInt(kSessions, 1); }

float UserEarningsController::getTotalUserInappEarningsInUsDollars() const {
  return getTotalUserEarningsInUsDollars() - Prefs::GetFloat(kAdsEarnings);
}

float UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex) {
  return SinceLevelBefore(kTotalEarnings, levelIndex);
}

float UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex) {
  return SinceLevelBefore(kAdsEarnings, levelIndex);
}

void UserEarningsController::OnFocus(bool hasFocus) {
  if (std::exchange(focused, hasFocus) != hasFocus) hasFocus ? CheckIfNewSession() : SetSessionEnd();
}

void UserEarningsController::OnBackground(bool inBackground) {
  OnFocus(!inBackground);  // a window that closes is never told that it lost the focus
  if (!inBackground) return;
  Log("Session revenue: {}", currentSessionRevenue);
  Log("Session revenue from adverts: {}", currentSessionRevenueForAds);
  ResetRevenueForCurrentSession();
}

void UserEarningsController::CheckIfNewSession() {
  const DateTime now = DateTime::Now();
  // With no end stored, one 31 seconds ago is made up, so that the first launch exceeds the gap
  // and counts as a new session.
  if (!StoredDate(kSessionEnd)) StoreDate(kSessionEnd, now - TimeSpan::FromSeconds(kSessionGapSeconds + 1));
  const DateTime end = *StoredDate(kSessionEnd);
  const std::optional<DateTime> start = StoredDate(kSessionStart);
  const TimeSpan spent = TimeSpan::FromSeconds(start ? ParseFloat(Prefs::GetString(kTimeSpent)).value_or(0) : 0);

  if ((now - end).TotalSeconds() <= kSessionGapSeconds) {
    // The stored time already holds the part of this session that came before the gap.
    currentSessionStartTime = start.value_or(now);
    // Takes that part out again, since the kept start time counts it. With 100 seconds from
    // earlier sessions and 40 in this one, 140 are stored, and 140 - 40 gives back 100. Rounding
    // or a changed clock could push the result below zero, hence the lower bound.
    totalTimeSpan = std::max(spent - (end - currentSessionStartTime), TimeSpan());
    return;
  }
  currentSessionStartTime = now;
  totalTimeSpan = spent;
  CheckRetention(now);
  StoreDate(kSessionStart, now);
  Prefs::SetInt(kSessions, Prefs::GetInt(kSessions, 0) + 1);
}

void UserEarningsController::SetSessionEnd() const {
  Prefs::SetString(kTimeSpent, fmt::format("{:.3f}", GetTimeSpentInApplication().TotalSeconds()));
  StoreDate(kSessionEnd, DateTime::Now());
}

void UserEarningsFloors::LogAppropriateEventIfNeeded() const {
  // The flag hangs on the event name, so a renamed floor would be reported again.
  const std::string key = std::string("logFloorPrefsKeyPrefix_") + event_name;
  if (Prefs::Has(key)) return;
  EventLoggingController::LogEventForUserEarningsFloors(event_name);
  Prefs::SetInt(key, 1);
}

}  // namespace services
