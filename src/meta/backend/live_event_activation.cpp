// The backend's choice of the live event that runs on this device.
#include "meta/backend/cloud_backend_controller.h"
#include "meta/live_ops/live_ops_calendar.h"
#include "meta/live_ops/live_ops_controller.h"
#include "meta/live_ops/live_ops_keys.h"
#include "room/constants.h"
#include "room/levels/level_order.h"

namespace meta {
namespace {

using namespace live_keys;
using room::Constants;
using WorkdayState = Constants::LiveOpsWorkdayEventState;

// The device clock may be this far ahead or behind: an offset of exactly 10,000 still passes,
// 10,001 does not.
constexpr int64_t kClockToleranceMilliseconds = 10'000;
// Added to each wait so that a retry lands after the awaited moment and not right on it.
constexpr double kRetryMarginSeconds = 6;
constexpr const char* kRetryCall = "TryActivateLiveOps";

/// The player may join after one more level, but never before the settings' number of them.
void SetThreshold(const LiveOpsField& settings) {
  // A stored threshold stands until a renewal is asked for. Without this, each attempt would move
  // it one level beyond the player's progress.
  if (Prefs::Has(kThreshold) && !Prefs::Has(kRenewThreshold)) return;
  // With 7 levels completed and a minimum of 5 the threshold is 8; with 2 completed it is 5.
  const int threshold = std::max(room::LevelOrder::instance->CountCompletedLevels() + 1, settings.numberToStartEvent);
  Constants::LiveOpsKeyVariable = threshold - 1;
  Prefs::SetInt(kThreshold, threshold);
  Prefs::Delete(kRenewThreshold);
}

}  // namespace

// This and the sign-in may come in either order. The first attempt stops at the checks in
// TryActivateLiveOps and the second passes them.
void CloudBackendController::LiveOpsRemoteConfigLoaded() {
  liveOpsRemoteConfigLoaded = true;
  TryActivateLiveOps();
}

void CloudBackendController::LiveOpsPlayerLoggedIn() {
  liveOpsPlayerLoggedIn = true;
  TryActivateLiveOps();
}

void CloudBackendController::TryActivateLiveOps() {
  Log("LIVEOPS settings: {}, signed in: {}, false clock: {}", liveOpsRemoteConfigLoaded, liveOpsPlayerLoggedIn,
      *Constants::cheatingDetected);
  if (!m_DatabaseRef || !liveOpsRemoteConfigLoaded || !liveOpsPlayerLoggedIn || *Constants::cheatingDetected) return;
  if (LiveOpsController::instance->liveOpsSettings->field.liveOpsList.Any(&LiveOpsField::eventActive)) CheckLiveOps();
}

// The database fills in the stamp as it writes, so the value read back comes from its clock and
// not from the device's.
Routine CloudBackendController::ReadServerTime(std::optional<DateTime>& time) {
  const Path stamp{{"timestamps", "current"}};
  const Json fields = Json::Object{{"ts", DocumentDatabase::ServerTimestamp()}};
  co_await m_DatabaseRef->Set(stamp, fields, DocumentDatabase::Write::Merge);
  const auto found = co_await m_DatabaseRef->Read(stamp);
  if (found && !found->empty()) time = DocumentDatabase::TimeOf(found->front().fields["ts"]);
}

Routine CloudBackendController::CheckTimeStampFromFireStore() {
  std::optional<DateTime> serverNow;
  co_await ReadServerTime(serverNow);
  if (!serverNow) co_return;
  // Ticks become milliseconds, positive when the device is ahead: 12 seconds ahead gives 12000 and
  // 12 behind gives -12000, both beyond the tolerance.
  const int64_t offset = (Constants::ReturnCurrentDateTime() - *serverNow).ticks / (TimeSpan::kPerSecond / 1000);
  Log("<color=green>LIVEOPS, onTimeChange offset : {}</color>", offset);
  if (std::abs(offset) <= kClockToleranceMilliseconds) co_return;
  Constants::cheatingDetected = true;
  if (LiveOpsController::instance) LiveOpsController::instance->LiveOpsDisabled();
}

void CloudBackendController::CheckLiveOps() {
  if (!Prefs::Has(kTable)) return SetupNewEvent();
  databaseKey = Prefs::GetString(kTable);
  eventName = Prefs::GetString(kEventName);
  Constants::LiveOpsEventStartTime = StoredDate(kStart);
  Constants::LiveOpsEventEndTime = StoredDate(kEnd);
  // An event that ends exactly now counts as expired.
  const bool expired = *Constants::LiveOpsEventEndTime <= Constants::ReturnCurrentDateTime();
  if (Prefs::GetString(kWorkday) == kInProgress) {
    Constants::liveOpsWorkdayEventState = expired ? WorkdayState::ShouldPickUpReward : WorkdayState::InProgress;
  }
  StartRoutine(
      LoadUsersFromDatabase(expired ? loadUsersOrigin::LiveOpsOldFinish : loadUsersOrigin::LiveOpsOldContinue));
}

DateTime CloudBackendController::LastEntry(DateTime end) {
  if (LiveOpsController::instance->Settings().devTestActive) Constants::LiveOpsOffsetTime = 0;
  return end - TimeSpan::FromMinutes(*Constants::LiveOpsOffsetTime);
}

void CloudBackendController::SetupNewEvent() {
  const LiveOpsField& settings = LiveOpsController::instance->Settings();
  const DateTime now = Constants::ReturnCurrentDateTime();
  // OptedInLiveOpsEvent also stores its start one second back, so the window end saved on joining
  // compares with this one.
  const LiveOpsCalendar today(settings, now), window(settings, now - TimeSpan::FromSeconds(1));
  const DateTime end = now + today.GetEventLength(), windowEnd = window.GetDBEventEndTime();
  // The window end is saved on joining, so a match means that this window has been used and the
  // next try must wait for its end.
  if (Prefs::GetString(kWindowEnd) == windowEnd.SerialText()) return TryToStartAfterSomeTime(windowEnd - now);
  // With 20 minutes to the end and an offset of 30, entry closed 10 minutes ago, and the retry
  // comes 20 minutes and 6 seconds from now.
  if (LastEntry(end) <= now) return TryToStartAfterSomeTime(end - now);

  eventName = window.EventName();
  // A weekday event that was never joined must not lend its rewards to the weekend's.
  Constants::liveOpsWorkdayEventState = today.IsWorkdayEvent() ? WorkdayState::CanStart : WorkdayState::Undetermined;
  SetThreshold(settings);
  window.SetValueABTest();
  StartRoutine(SetupEventNameOnFirestore(eventName));
}

Routine CloudBackendController::SetupEventNameOnFirestore(std::string name) {
  if (!EqualsIgnoringCase(Prefs::GetString(kEventName, "asd"), name)) {
    const Path event = EventPath();
    const auto found = co_await m_DatabaseRef->Read(event);
    // A failed read leaves the name unstored, so a later attempt asks again. An empty answer is
    // different: the event has no document yet and gets one.
    if (!found) co_return;
    if (found->empty()) co_await m_DatabaseRef->Set(event, Json::Object());
    // The reads and writes above take time, in which the clock may be found false or the player
    // may join a table.
    if (*Constants::cheatingDetected || Prefs::Has(kTable)) co_return;
  }
  LiveOpsController::instance->LiveOpsEnabled();
  Prefs::SetString(kEventName, name);
}

void CloudBackendController::TryToStartAfterSomeTime(TimeSpan wait) {
  LiveOpsController::instance->LiveOpsDisabled();
  // Only one retry may be pending, however often this is reached.
  CancelCalls(kRetryCall);
  const double seconds = std::max(0.0, wait.TotalSeconds()) + kRetryMarginSeconds;
  CallAfter(static_cast<float>(seconds), [this] { TryActivateLiveOps(); }, kRetryCall);
}

}  // namespace meta
