/*
 * Builds the game's analytics events and hands them to one of three channels. Send obeys the
 * remote switch, while SendAlways needs only a living EventLoggingController. What happens in a
 * level is gathered in levelState, which level start resets, the timer events update and level
 * completion reports. Counters and milestone flags live in the preferences, so they carry over
 * between runs.
 */
#include "services/analytics/event_logging_controller.h"

#include "guidance/hints/hint_manager.h"
#include "meta/backend/cloud_backend_controller.h"
#include "platform/online/analytics.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "room/levels/level_order.h"
#include "services/app/version_controller.h"

namespace services {
namespace {

using Channel = Analytics::Channel;
using Parameters = Analytics::Parameters;

// Reported with a completed level when the timer never ran out or no extra time was bought.
constexpr const char* kNotContinued = "not_continued";
constexpr int kWatchedMilestones[] = {1, 3, 5, 10};

/// What the events of one level pass on to each other.
struct LevelState {
  std::string currentlevelName;
  std::string step_before_times_up_glob_param = kNotContinued;
  std::string lvl_complete_timer_param = kNotContinued;
};
Static<LevelState> levelState;

// The instance is tested first, so without one the remote switch is not read at all.
bool IsOn() { return EventLoggingController::instance && *meta::CloudBackendController::firebaseLogEnabled; }

// Passes over the remote switch. The timer and earnings events come this way, as do those for the
// other two channels.
void SendAlways(std::string_view name, const Parameters& parameters, Channel channel = Channel::Main) {
  if (EventLoggingController::instance) Analytics::Get().LogEvent(channel, name, parameters);
}

void Send(std::string_view name, const Parameters& parameters = {}) {
  if (IsOn()) SendAlways(name, parameters);
}

// Spaces and colons become underscores and slashes vanish: "Day 1: a/b" turns into "Day_1__ab".
std::string Normalised(std::string_view name) {
  return ReplaceAll(ReplaceAll(ReplaceAll(std::string(name), " ", "_"), ":", "_"), "/", "");
}

const char* BoolText(bool value) { return value ? "True" : "False"; }
std::string AppVersion() { return VersionController::GetCurrentVersionName(); }
// Counts from 0, while LevelIndex counts from 1. Without a LevelOrder they give 0 and 1, the same
// as for the first level.
int StartedIndex() { return room::LevelOrder::instance ? room::LevelOrder::instance->startedLevelIndex : 0; }
int LevelIndex() { return StartedIndex() + 1; }

// Empty when no single level is loaded. Callers choose what that means: the coin events put
// "Office_" in its place, and LogZeroEvent sends nothing.
std::optional<std::string> LevelName() {
  const auto loader = room::LevelManager::instance;
  return loader && loader->singleLevel ? std::optional(loader->singleLevel->levelName) : std::nullopt;
}
std::string LevelNameOrOffice() { return LevelName().value_or("Office_"); }

// Keeps the order, with the common parameters first, and does not look for duplicate names.
Parameters operator+(Parameters first, const Parameters& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

Parameters WhereCoinsMoved() {
  // The location is the padded one-based index: a started index of 4 gives "level_005", and
  // level_index 5 beside it.
  return {{Analytics::kLocation, EventLoggingController::GetLevelIndexInFormat("level_", LevelIndex(), "")},
          {"level_name", LevelNameOrOffice()},
          {"level_index", LevelIndex()},
          {"app_version", AppVersion()}};
}

void SendTimer(std::string_view name, const Parameters& more = {}) {
  // The name is the one given at level start, not the loader's current one, so it stays available
  // after the level is gone. Before any start it is empty.
  SendAlways(name, Parameters{{"level_name", levelState->currentlevelName}, {"level_index", LevelIndex()}} + more);
}

void SendTimerSpent(std::string_view name, const char* continued, int price) {
  // Kept for the level's completed event, which reports it as "timer_click". A later purchase in
  // the same level overwrites it.
  levelState->lvl_complete_timer_param = continued;
  SendTimer(name, {{"price", std::to_string(price)}});
}

// The key and the stage form the event name: key "pack" with stage "click" gives
// "inapp_pack_click". The numbers are the caller's snapshot of the player, so level_index is not
// worked out here as in other events.
void SendPurchase(std::string_view key, const char* stage, const EventLoggingController::Purchaser& player) {
  Send(fmt::format("inapp_{}_{}", key, stage), {{"level_index", player.levelIndex},
                                                {"sessions_count", player.sessionsCount},
                                                {"total_time", player.totalTime},
                                                {"coins", player.coins},
                                                {"hints", player.hints},
                                                {"skips", player.skips}});
}

void SendStatus(std::string_view name, std::string_view product, std::string_view receipt,
                const Parameters& more = {}) {
  Send(name, Parameters{{"productId", product}, {"productReceipt", receipt}} + more);
}

void SendRewarded(std::string_view name, std::string_view placement) {
  // The level here is the zero-based index, unlike the level_index of the coin and timer events.
  Send(name, {{"placement", placement}, {"level", StartedIndex()}});
}

void SendEarnings(std::string_view name, float dollars) {
  SendAlways(name, {{Analytics::kValue, dollars}, {Analytics::kCurrency, "USD"}});
}

// Returns the new total, which is already stored by then.
int AddToStored(const char* key, int amount) {
  const int total = Prefs::GetInt(key) + amount;
  Prefs::SetInt(key, total);
  return total;
}

}  // namespace

REGISTER(EventLoggingController) {
  OPERATIONS(LogujFirebase, LogFirebaseLevelParam, LogujFirebaseParam, LogAppsFlyer, LogFlurryDetails, LogZeroEvent,
             LogOnboardingSkipped, LogMiniGameState, LogLiveEventIconImpression, LogLiveEventIconClick);
  OPERATIONS(LogRewardLoaded, LogRewardFailed, LogEventWithParametersForFirebaseNeededForCampaigns);
}

void EventLoggingController::LogujFirebase(Text name) {
  // Send would drop the event anyway; leaving early also keeps the log free of events that were
  // not sent.
  if (!IsOn()) return;
  Log("Analytics event: {}", Normalised(name));
  Send(Normalised(name));
}

void EventLoggingController::LogFirebaseLevelParam(Text name) {
  Send(Normalised(name), {{"LevelIndex", std::to_string(LevelIndex())}});
}

void EventLoggingController::LogujFirebaseParam(Text name, Text step) {
  Send(Normalised(name),
       {{"Step", Normalised(step)}, {"Version", AppVersion()}, {"LevelIndex", std::to_string(LevelIndex())}});
}

void EventLoggingController::LogAppsFlyerParam(Text name, const TextMap& values) {
  // Attribution has its own stop, and the remote switch is not asked here. Callers that should
  // obey the switch must test IsOn themselves.
  if (Analytics::Get().IsAttributionStopped()) return;
  SendAlways(Normalised(name), Parameters(values.begin(), values.end()), Channel::Attribution);
}

void EventLoggingController::LogFlurryDetails(Text name, Text step) {
  // Goes to the second channel whatever the remote switch says.
  SendAlways(Normalised(name), {{"step", Normalised(step)}}, Channel::Second);
}

void EventLoggingController::SetUserProperty(Text name, Text value) {
  Log("Analytics user property: {} = {}", name, value);
  // The name and value go out unchanged, without Normalised, and the remote switch has no say.
  if (instance) Analytics::Get().SetUserProperty(name, value);
}

// Writes to the log only; nothing reaches a channel.
void EventLoggingController::LogEvent(Text name, const TextMap& values) {
  std::string listing;
  for (const auto& [key, value] : values) listing += fmt::format("\t - {}   :    {}\n", key, value);
  Log("===========\neventName: {}\n{}===========", name, listing);
}

void EventLoggingController::LogujFirebaseLevelStarted(Text levelName, int levelIndex) {
  // Replacing the whole state puts both timer parameters back to "not_continued", so nothing from
  // the previous level leaks into this one. It happens even while sending is switched off.
  levelState = LevelState{.currentlevelName = std::string(levelName)};
  // The index arrives counted from 0 and is sent counted from 1, so 0 goes out as "1".
  Send("level_started",
       {{"levelName", levelName}, {"levelIndex", std::to_string(levelIndex + 1)}, {"app_version", AppVersion()}});
}

void EventLoggingController::LogujFirebaseLevelCompleted(const LevelCompleted& level) {
  // Also holds back the LogAppsFlyer call at the end, not just the main event.
  if (!IsOn()) return;
  // The index is used as given, without the + 1 of level_started: 7 makes "level_007_completed".
  const std::string name = GetLevelIndexInFormat("level_", level.levelIndex, "_completed");
  Send(name, {{"isFirstTimeCompleted", BoolText(level.isFistTimeCompleted)},
              {"level_name", level.levelName},
              {"hints_used", level.hintsused},
              {"minigame_skips_used", level.skipMGUsed},
              {"level_duration", level.timespent},
              {"hints_count", level.hintsbalans},
              {"skips_count", level.skipsbalans},
              {"coins_count", level.coinsbalans},
              {"app_version", AppVersion()},
              {"ltv_total", level.ltv_total},
              {"ltv_adrevenue", level.ltv_adrevenue},
              {"completed_without_help", level.completed_without_help},
              {"completed_using_hints", level.completed_using_hints},
              {"completed_using_skip", level.completed_using_skip},
              {"completed_using_any_help", level.completed_using_any_help},
              {"completed_using_hint_and_skip", level.completed_using_hint_and_skip},
              {"timer_click", levelState->lvl_complete_timer_param},
              {"step_before_times_up_glob_param", levelState->step_before_times_up_glob_param}});
  LogAppsFlyer(name);
}

std::string EventLoggingController::GetLevelIndexInFormat(Text prefix, int index, Text suffix) {
  // Three digits is the least width, not a limit: 7 becomes "007" and 1234 stays "1234".
  return fmt::format("{}{:03}{}", prefix, index, suffix);
}

void EventLoggingController::LogOnboardingSkipped(Text step) { Send("skip_tutorial", {{"step", step}}); }

void EventLoggingController::LogMiniGameState(Text miniGame, Text state) {
  Send("minigame_progress", {{"minigame_id", miniGame}, {"minigame_state", state}});
}

void EventLoggingController::TimerShown(int showCount) {
  // The state takes its value from the room's constants for the completed event, while the timer
  // events below carry the hint manager's next condition under the same parameter name.
  levelState->step_before_times_up_glob_param = *room::Constants::step_before_times_up_glob_param;
  const auto hints = guidance::HintManager::instance;
  const Parameters step{{"step_before_times_up_glob_param", hints ? hints->GetNextCondition() : std::string()}};
  // The first showing sends both events, so the every-time count includes it.
  if (showCount == 1) SendTimer("timer_time_up_first_time", step);
  SendTimer("timer_time_up_every_time", step);
}

void EventLoggingController::TimerSpentFirstTime(int price) {
  SendTimerSpent("timer_spend_first_time", "first_time", price);
}
void EventLoggingController::TimerSpentEveryTime(int price) {
  SendTimerSpent("timer_spend_every_time", "next_time", price);
}
void EventLoggingController::TimerLevelFailed() { SendTimer("timer_level_failed"); }
void EventLoggingController::TimerLevelFailedRestart() { SendTimer("timer_level_failed_restart"); }
void EventLoggingController::TimerLevelFaileHomeScreen() { SendTimer("timer_level_failed_home_screen"); }

void EventLoggingController::LogZeroEvent(Text name) {
  const auto level = LevelName();
  // Outside a level the event is dropped, since it would have no name to report.
  if (level) Send(name, {{"level_index", LevelIndex()}, {"app_version", AppVersion()}, {"level_name", *level}});
}

void EventLoggingController::CoinsEarned(int amount, int previousBalance, Text source, Text placement) {
  // The balance is the one before the coins were added, so the new balance is
  // previous_coins_balance plus the value.
  Send(Analytics::kEarnVirtualCurrency, WhereCoinsMoved() + Parameters{{"virtual_currency_name", "coins"},
                                                                       {Analytics::kSource, source},
                                                                       {"placement", placement},
                                                                       {"previous_coins_balance", previousBalance},
                                                                       {Analytics::kValue, amount}});
}

void EventLoggingController::CoinsSpent(Text item, int amount, int previousBalance) {
  // Needed for the second event: LogAppsFlyerParam does not ask the switch, so without this line
  // attribution would still hear of the spending.
  if (!IsOn()) return;
  const Parameters spent{
      {Analytics::kItemName, item}, {Analytics::kValue, amount}, {"previous_coins_balance", previousBalance}};
  Send(Analytics::kSpendVirtualCurrency, WhereCoinsMoved() + spent);
  // The attribution channel takes text only, so the numbers are converted, and the combined
  // location parameter is left out.
  LogAppsFlyerParam("spend_virtual_currency", {{"level_name", LevelNameOrOffice()},
                                               {"level_index", std::to_string(LevelIndex())},
                                               {"app_version", AppVersion()},
                                               {"item_name", std::string(item)},
                                               {"value", std::to_string(amount)},
                                               {"previous_coins_balance", std::to_string(previousBalance)}});
}

void EventLoggingController::SpendVirtualCurrency(int skipsBought, int hintsBought) {
  // Hints and skips share one running total across runs: 2 skips and 3 hints on top of a stored 10
  // set the property to "15".
  const int total = AddToStored("totalHintsSkipsBought", skipsBought + hintsBought);
  SetUserProperty("spend_virtual_currency_property", std::to_string(total));
}

void EventLoggingController::LogFirebasePurchaseClick(Text key, const Purchaser& player) {
  SendPurchase(key, "click", player);
}
void EventLoggingController::LogFirebasePurchaseDone(Text key, const Purchaser& player) {
  SendPurchase(key, "purchased", player);
}

void EventLoggingController::LogPurchaseStatusStarted(Text productId, Text receipt) {
  // The log line is written even when the event itself is switched off.
  Log("Purchase started: {}", productId);
  SendStatus("purchase_status_started", productId, receipt);
}
void EventLoggingController::LogPurchaseStatusFailed(Text productId, Text receipt, Text reason) {
  SendStatus("purchase_status_failed", productId, receipt, {{"reason", reason}});
}
void EventLoggingController::LogPurchaseStatusPending(Text productId, Text receipt, Text transactionId) {
  SendStatus("purchase_status_pending", productId, receipt, {{"transactionID", transactionId}});
}
void EventLoggingController::LogPurchaseStatusCompleted(Text productId, Text receipt) {
  SendStatus("purchase_status_completed", productId, receipt);
}

void EventLoggingController::LogRewardShown(Text placement) { SendRewarded("rewarded_opt_in", placement); }
void EventLoggingController::LogRewardLoaded(Text placement) { SendRewarded("rewarded_available", placement); }
void EventLoggingController::LogRewardFailed(Text placement) { SendRewarded("rewarded_failed", placement); }

void EventLoggingController::LogRewardWatched(Text placement) {
  // While sending is off, the video is not counted either, so the milestones count only videos
  // watched with it on.
  if (!IsOn()) return;
  SendRewarded("rewarded_completed", placement);
  const int watched = AddToStored("rewarded_videos_watched", 1);
  for (const int milestone : kWatchedMilestones) {
    // Padded to two digits, as in "rw_watched_03". The same text is the stored flag and the name
    // of both events.
    const std::string flag = fmt::format("rw_watched_{:02}", milestone);
    // Goes on rather than stopping, so missed milestones are made up: a count of 5 with no flags
    // stored sends 01, 03 and 05 together.
    if (watched < milestone || Prefs::Has(flag)) continue;
    Prefs::SetString(flag, "asd");
    LogujFirebase(flag);
    LogAppsFlyer(flag);
  }
}

// The values come as ready text and are passed on unchanged; the amount stays in micros and in its
// own currency, unlike the dollar earnings events.
void EventLoggingController::LogEventWithParametersForFirebaseNeededForCampaigns(Text valueMicros, Text currency,
                                                                                 Text precision, Text adUnitId,
                                                                                 Text adapterClassName) {
  Send("paid_ad_impression", {{"valuemicros", valueMicros},
                              {"currency", currency},
                              {"precision", precision},
                              {"adunitid", adUnitId},
                              {"network", adapterClassName}});
}

// The three earnings events share SendEarnings, which labels the amount as USD without converting
// it, so callers must pass dollars. They go out even when the remote switch is off.
void EventLoggingController::LogEventForCurrentSessionEarnings(float amount) { SendEarnings("ltv_total", amount); }
void EventLoggingController::LogEventForCurrentSessionEarningsForAds(float amount) {
  SendEarnings("ltv_adrevenue", amount);
}
void EventLoggingController::LogEventForCurrentSessionEarningsInApp(float amount) {
  SendEarnings("ltv_inappPurchase", amount);
}
// The name is used as it stands, so the caller must give it in its final form, without spaces or
// colons.
void EventLoggingController::LogEventForUserEarningsFloors(Text name) { Send(name); }
void EventLoggingController::LogRetention(int day) { Send("retention", {{"day", day}}); }
void EventLoggingController::LogRetentionFull(int day) { Send("retention_full", {{"day", day}}); }

void EventLoggingController::LogLiveEventStarted(int levelBeforeEntry, int groupLabel) {
  Send("live_event_started", {{"level_pre_entry", levelBeforeEntry}, {"group_label", groupLabel}});
}

void EventLoggingController::LogLiveEventCompleted(const LiveEventCompleted& event) {
  Send("live_event_completed", {{"group_label", event.groupLabel},
                                {"level_pre_entry", event.levelPreEntry},
                                {"level_post_competition", event.levelPostCompetition},
                                {"level_count_competition", event.levelCountCompetition},
                                {"live_event_duration", event.duration},
                                {"minigame_skips_used", event.minigameSkipsUsed},
                                {"hints_used", event.hintsUsed},
                                {"skip_level_used", event.skipLevelUsed},
                                {"ltv_total", event.ltvTotal},
                                {"in_app_revenue", event.inAppRevenue},
                                {"in_app_count", event.inAppCount}});
}

void EventLoggingController::LogLiveEventClaimedReward(int groupLabel, bool first, bool second, bool third,
                                                       bool other) {
  // The claims are sent as the texts "True" and "False", not as numbers, the same form as
  // isFirstTimeCompleted.
  Send("live_event_clam_reward", {{"group_label", groupLabel},
                                  {"first_reward_claimed", BoolText(first)},
                                  {"second_reward_claimed", BoolText(second)},
                                  {"third_reward_claimed", BoolText(third)},
                                  {"other_rewards_claimed", BoolText(other)}});
}

void EventLoggingController::LogLiveEventLeaderboard(int levelInCompetition, int groupLabel) {
  Log("Live event leaderboard: level {}, group {}", levelInCompetition, groupLabel);
  Send("live_event_leaderboard", {{"level_in_competiton", levelInCompetition}, {"group_label", groupLabel}});
}

REGISTER(FlurryStart) { FIELDS(FLURRY_API_KEY); }

void FlurryStart::Start() {
  // The key comes from the component's registered field, so it is set where the component is
  // configured and not in code.
  Analytics::Get().StartSecondService(
      {.apiKey = FLURRY_API_KEY, .crashReporting = true, .verboseLog = true, .messaging = true});
}

}  // namespace services
