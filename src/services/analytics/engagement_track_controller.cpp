/*
 * Sends one-off events for return days and time played, and per-run events for finished levels.
 * Start restores or creates the first entry time, checks the return day, then begins the
 * one-second tick; OnDestroy stores the total for the next run.
 */
#include "services/analytics/engagement_track_controller.h"

#include "room/levels/level_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/stored_date.h"

namespace services {
namespace {

constexpr const char *kFirstEntry = "FirstSessionEntryTime", *kSecondsTotal = "secondsInGameTotal";
constexpr int kLoginDays[] = {1, 3, 7};
constexpr int kSecondsMilestones[] = {600, 900, 1200};
const List<int> kLevelMilestones = {3, 5, 10};

// The event name doubles as the key of its stored flag, so a renamed event would be sent once
// more.
void SendOnce(const std::string& name) {
  if (Prefs::Has(name)) return;
  Prefs::SetString(name, "aaa");
  EventLoggingController::LogujFirebase(name);
}

}  // namespace

REGISTER(EngagementTrackController) {
  FIELDS(countsFinishedLevels);
  OPERATIONS(CheckRetention, TimerTick, LevelFinished);
}

void EngagementTrackController::Start() {
  instance = this;
  const auto stored = StoredDate(kFirstEntry);
  firstSessionEntryTime = stored.value_or(DateTime::Now());
  // Without a stored first entry the player counts as new, and the total starts from 0.
  secondsInGameTotal = stored ? Prefs::GetInt(kSecondsTotal) : 0;
  if (!stored) StoreDate(kFirstEntry, firstSessionEntryTime);
  CheckRetention();
  CallEvery(1, 1, [this] { TimerTick(); });
  if (countsFinishedLevels) room::LevelManager::levelFinished->Add(this, &EngagementTrackController::LevelFinished);
}

void EngagementTrackController::OnDestroy() {
  // If Start never ran, the total is still 0 and would overwrite the stored one.
  const bool started = firstSessionEntryTime != DateTime();
  if (started) Prefs::SetInt(kSecondsTotal, secondsInGameTotal);
}

void EngagementTrackController::CheckRetention() const {
  const double hours = (DateTime::Now() - firstSessionEntryTime).TotalHours();
  // Day 1 covers more than 23 and less than 49 hours since the first entry, day 3 from 71 to 97.
  for (const int day : kLoginDays) {
    // The whole of that day, and an hour to either side.
    if (day * 24 - 1 < hours && hours < (day + 1) * 24 + 1) SendOnce(fmt::format("day_{}_login", day));
  }
}

void EngagementTrackController::TimerTick() {
  ++secondsInGameTotal;
  for (const int seconds : kSecondsMilestones) {
    // Relies on ascending milestones: the first one not yet passed ends the search. The 600 event
    // goes out at second 601, and one tick sends at most one event.
    if (secondsInGameTotal <= seconds) return;
    if (const std::string name = fmt::format("time_spent_{}_sec", seconds); !Prefs::Has(name)) return SendOnce(name);
  }
}

void EngagementTrackController::LevelFinished() {
  if (!kLevelMilestones.Contains(++finishedLevels)) return;
  EventLoggingController::LogujFirebase(fmt::format("finished_{}_levels_in_one_session", finishedLevels));
}

}  // namespace services
