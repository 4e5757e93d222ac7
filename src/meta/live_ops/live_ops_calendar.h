// When live events run, and what they are called. All times are universal.
#pragma once

#include "meta/live_ops/live_ops_field.h"
#include "platform/core/date_time.h"

namespace meta {

/// The event that a moment falls into: Monday to Saturday, Saturday to Monday, or a slot of the test mode.
class LiveOpsCalendar {
 public:
  LiveOpsCalendar(const LiveOpsField& settings, DateTime time) : settings(settings), time(time) {}

  DateTime GetDBEventStartTime() const { return Window().first; }
  DateTime GetDBEventEndTime() const { return Window().second; }
  bool IsWorkdayEvent() const;
  /// How long a player's event lasts, by the settings' test or by the `letter` that the player was given.
  TimeSpan GetEventLength(const std::optional<std::string>& letter = {}) const;
  /// The stored letter, else that of the settings' test.
  std::string GetValueABTest() const;
  /// Stores the settings' letter, if this part of the week is being tested.
  void SetValueABTest() const;
  /// Its document's name in the database.
  std::string EventName() const;

  /// "18-12-2026_03:15"
  static std::string Stamp(DateTime time);

 private:
  std::pair<DateTime, DateTime> Window() const;
  bool IsWeekend() const;
  /// Nothing while this part of the week is not being tested.
  std::optional<std::string> TestLetter() const;

  const LiveOpsField& settings;
  DateTime time;
};

/// "02d05h", "01h01m" or "00m59s".
std::string FormatTimerDaysHourMinSec(int seconds);

}  // namespace meta
