/*
 * Converts between clock readings, calendar dates, Unix seconds and stored serials. They meet in
 * one count of 100 ns ticks from the start of year 1, with the kind carried beside it. The current
 * time comes from the system clock or, in a simulation, from a start moment plus the simulated
 * seconds since it was set. Adding a span goes through `operator+`, which holds the result within
 * the calendar's range.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <ctime>

#include "platform/core/strings.h"
#include "platform/core/time.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kPerDay = TimeSpan::kPerSecond * 86400;
constexpr int64_t kDaysTo1970 = 719162;
constexpr int64_t kLastTick = 3652059 * kPerDay - 1;  // the end of the year 9999

// A serial keeps the kind in its two highest bits; that of a local time holds the universal reading.
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
// The last tick, about 3.16e18, is below 2^62, about 4.61e18, so a valid count never reaches the
// kind bits.
constexpr uint64_t kTickBits = kUtcBit - 1;

// The simulated calendar belongs to the process: it runs on through a relaunch.
DateTime simulatedStart = DateTime::Of(2025, 1, 15, 12, 0, 0, DateTime::Kind::Utc);
double simulatedStartSeconds = 0;
TimeSpan simulatedZone;

TimeSpan ZoneOffsetAt(DateTime utc) {
  if (Time::IsSimulated()) return simulatedZone;
  const auto moment = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&moment, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

chrono::sys_days DayOf(DateTime time) { return chrono::sys_days(chrono::days(time.ticks / kPerDay - kDaysTo1970)); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto kLimit = static_cast<double>(kLastTick);
  // Clamped as a double, since `llround` gives no dependable result for a value beyond its range;
  // NaN would pass through the clamp and is taken as 0.
  return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kPerSecond, -kLimit, kLimit))};
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() {
  if (Time::IsSimulated())
    return simulatedStart + TimeSpan::FromSeconds(Time::SimulatedSeconds() - simulatedStartSeconds);
  return FromUnixSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + kDaysTo1970;
  return DateTime{0, kind} + TimeSpan::FromDays(static_cast<double>(days)) +
         TimeSpan::FromSeconds(hour * 3600. + minute * 60. + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime{kDaysTo1970 * kPerDay, Kind::Utc} + TimeSpan::FromSeconds(seconds);
}

int64_t DateTime::Serial() const {
  if (kind == Kind::Local) return static_cast<int64_t>(ToUtc().ticks | kLocalBit);
  return static_cast<int64_t>(ticks | (kind == Kind::Utc ? kUtcBit : 0));
}

std::optional<DateTime> DateTime::FromSerial(int64_t serial) {
  const auto ticks = static_cast<int64_t>(serial & kTickBits);
  if (ticks > kLastTick) return std::nullopt;
  // Tested before the universal bit, so a serial with both set reads as local.
  if (serial & kLocalBit) return DateTime{ticks, Kind::Utc}.ToLocal();
  return DateTime{ticks, serial & kUtcBit ? Kind::Utc : Kind::Unspecified};
}

std::optional<DateTime> DateTime::FromSerialText(std::string_view text) {
  const auto serial = ParseInt64(text);
  return serial ? FromSerial(*serial) : std::nullopt;
}

DateTime DateTime::ToUtc() const {
  if (kind == Kind::Utc) return *this;
  const DateTime reading{ticks, Kind::Utc};
  // The offset depends on the universal moment being sought, so a first guess refines it. Where
  // the zone goes from +1 to +2 at 01:00 universal, a local 01:30 is first looked up as 01:30
  // universal, giving +2 and 23:30; the offset there is +1, and the result is 00:30. An
  // unspecified reading counts as local here.
  return reading - ZoneOffsetAt(reading - ZoneOffsetAt(reading));
}

DateTime DateTime::ToLocal() const {
  // An unspecified reading counts as universal here, unlike in `ToUtc`.
  return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + ZoneOffsetAt(*this);
}

double DateTime::UnixSeconds() const {
  return TimeSpan{(kind == Kind::Local ? ToUtc().ticks : ticks) - kDaysTo1970 * kPerDay}.TotalSeconds();
}

DateTime DateTime::Date() const { return {ticks - ticks % kPerDay, kind}; }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }

// 1 February is 31 days after 1 January, hence day 32.
int DateTime::DayOfYear() const { return (*this - Of(Year(), 1, 1)).Days() + 1; }

Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is limited before it is added, so the sum cannot overflow: a day taken from tick 0
  // leaves 0.
  return {ticks + std::clamp(span.ticks, -ticks, kLastTick - ticks), kind};
}

void SetSimulatedCalendar(DateTime utcNow, TimeSpan zoneOffset) {
  simulatedStart = {utcNow.ticks, DateTime::Kind::Utc};
  simulatedStartSeconds = Time::SimulatedSeconds();
  simulatedZone = zoneOffset;
}

}  // namespace platform
