/*
 * Derives from one moment and the settings which event window applies, how long a player's event
 * lasts and what the event's document is called. The name joins the window's two ends with the
 * test letter, so the same window and letter give the same name. The letter comes from the
 * settings until SetValueABTest stores it; from then on the stored one wins.
 */
#include "meta/live_ops/live_ops_calendar.h"

#include "meta/live_ops/live_ops_keys.h"

namespace meta {

constexpr int kWorkdays = 5, kWeekDays = 7;
constexpr int kFallbackHours = 24, kTestMinutes = 2;
// The bounds of the slots within an hour. They must ascend from 0 to 60, so that Window finds a
// bound above and one at or below any minute from 0 to 59.
constexpr std::array kTestSlotMinutes{0, 20, 30, 50, 60};

bool LiveOpsCalendar::IsWeekend() const {
  return time.DayOfWeek() == Weekday::Saturday || time.DayOfWeek() == Weekday::Sunday;
}

std::pair<DateTime, DateTime> LiveOpsCalendar::Window() const {
  // Of one kind whatever the time's, because ends are compared by their serials.
  const DateTime midnight{time.Date().ticks, DateTime::Kind::Utc};
  if (settings.devTestActive) {
    const DateTime hour = midnight + TimeSpan::FromHours(time.Hour());
    // The first bound above the minute ends the slot, and the one before it starts it: minute 35
    // gives 30 to 50.
    const auto next = std::ranges::upper_bound(kTestSlotMinutes, time.Minute());
    return {hour + TimeSpan::FromMinutes(*std::prev(next)), hour + TimeSpan::FromMinutes(*next)};
  }
  // Counts on Sunday being 0 and Monday 1: Sunday gives (0 + 7 - 1) % 7 = 6 days since Monday, and
  // Monday gives 0.
  const int sinceMonday = (static_cast<int>(time.DayOfWeek()) + kWeekDays - 1) % kWeekDays;
  const DateTime monday = midnight - TimeSpan::FromDays(sinceMonday);
  const DateTime saturday = monday + TimeSpan::FromDays(kWorkdays);
  return IsWeekend() ? std::pair(saturday, monday + TimeSpan::FromDays(kWeekDays)) : std::pair(monday, saturday);
}

bool LiveOpsCalendar::IsWorkdayEvent() const {
  if (!settings.devTestActive) return !IsWeekend();
  const int minute = time.Minute();
  return minute <= kTestSlotMinutes[1] || (minute > kTestSlotMinutes[2] && minute <= kTestSlotMinutes[3]);
}

std::optional<std::string> LiveOpsCalendar::TestLetter() const {
  const LiveOpsABTesting& test = settings.liveOpsSettings;
  if (!test.testOn || !(IsWeekend() ? test.testWeekendOn : test.testWorkDayOn)) return std::nullopt;
  // The first letter of the value's name is what GetEventLength compares with "A" and "B".
  return EnumName(IsWeekend() ? test.valueWeekendEvent : test.valueWorkdayEvent).substr(0, 1);
}

TimeSpan LiveOpsCalendar::GetEventLength(const std::optional<std::string>& letter) const {
  if (settings.devTestActive) return TimeSpan::FromMinutes(kTestMinutes);
  const LiveOpsABTesting& test = settings.liveOpsSettings;
  const auto hours = [&](int weekend, int workday) { return TimeSpan::FromHours(IsWeekend() ? weekend : workday); };
  const auto chosen = letter ? letter : TestLetter();
  if (chosen == "A") return hours(test.WeekendEventLengthA, test.WorkdayEventLengthA);
  if (chosen == "B") return hours(test.WeekendEventLengthB, test.WorkdayEventLengthB);
  // Reached when the settings' own test names neither A nor B. A letter passed in, such as "D",
  // gets the default lengths below instead.
  if (chosen && !letter) return TimeSpan::FromHours(kFallbackHours);
  return hours(test.WeekendEventLengthDefault, test.WorkdayEventLengthDefault);
}

std::string LiveOpsCalendar::GetValueABTest() const {
  // The stored letter comes first, so a change of the settings' test during an event does not
  // change its name or group.
  return Prefs::GetString(live_keys::kTestLetter, TestLetter().value_or("D"));
}

void LiveOpsCalendar::SetValueABTest() const {
  // With a letter already stored, this writes the same one back.
  if (TestLetter()) Prefs::SetString(live_keys::kTestLetter, GetValueABTest());
}

std::string LiveOpsCalendar::EventName() const {
  const auto [start, end] = Window();
  return fmt::format("{}_{}_{}_{}", settings.LiveOpsName, GetValueABTest(), Stamp(start), Stamp(end));
}

std::string LiveOpsCalendar::Stamp(DateTime time) {
  return fmt::format("{:02}-{:02}-{:04}_{:02}:{:02}", time.Day(), time.Month(), time.Year(), time.Hour(),
                     time.Minute());
}

std::string FormatTimerDaysHourMinSec(int seconds) {
  const TimeSpan left = TimeSpan::FromSeconds(seconds);
  // The two largest units are shown, and Hours() is what remains after whole days: 93600 seconds
  // give "01d02h".
  if (left.Days() >= 1) return fmt::format("{:02}d{:02}h", left.Days(), left.Hours());
  if (left.Hours() >= 1) return fmt::format("{:02}h{:02}m", left.Hours(), left.Minutes());
  return fmt::format("{:02}m{:02}s", left.Minutes(), left.Seconds());
}

}  // namespace meta
