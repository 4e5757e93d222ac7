// The calendar.
#pragma once

#include "platform/core/standard.h"

namespace platform {

/// A length of time, in steps of 100 ns.
struct TimeSpan {
  static constexpr int64_t kPerSecond = 10'000'000;
  int64_t ticks = 0;

  /// Saturates at some 10,000 years either way, so that no outside value overflows a sum.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  /// The parts of "2 days, 03:04:05".
  int Days() const { return static_cast<int>(ticks / kPerSecond / 86400); }
  int Hours() const { return static_cast<int>(ticks / kPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of the local or the universal clock. Comparing and subtracting look at the readings, not at their kinds.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  int64_t ticks = 0;  // since the year 1 began
  Kind kind = Kind::Unspecified;

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     Kind kind = Kind::Unspecified);
  static DateTime FromUnixSeconds(double seconds);

  /// The stored form: a 64-bit serial, as a number or as decimal text. A malformed one gives nothing.
  int64_t Serial() const;
  std::string SerialText() const { return std::to_string(Serial()); }
  static std::optional<DateTime> FromSerial(int64_t serial);
  static std::optional<DateTime> FromSerialText(std::string_view text);

  DateTime ToUtc() const;
  DateTime ToLocal() const;
  double UnixSeconds() const;
  /// Midnight of the same day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// "2026-03-01 09:30:00"
  std::string ToString() const;

  /// Stays within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(DateTime other) const { return ticks == other.ticks; }
  auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }
};

/// Sets the calendar of a simulation (see `Time::Simulate`). Unset, it starts on a Wednesday at noon in zone 0.
void SetSimulatedCalendar(DateTime utcNow, TimeSpan zoneOffset = {});

}  // namespace platform
