/*
 * Checks the rules of timed events: the window and name given to a moment, the length chosen by a
 * test group, the countdown text, the order of the leaderboard and the file names of avatars. The
 * calendar is built from settings and an explicit time, so no test depends on the real clock. The
 * chosen test letter is stored, and calendars built separately share it.
 */
#include "meta/live_ops/avatar_cache.h"
#include "meta/live_ops/live_ops_calendar.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using LiveOpsTest = SceneTest;

// The 7 stray seconds make sure that a window is rounded to its own bounds and does not start at
// the moment given.
DateTime December(int day, int hour = 12, int minute = 0) { return DateTime::Of(2026, 12, day, hour, minute, 7); }

TEST_F(LiveOpsTest, AnEventIsNamedAfterItsWindow) {
  LiveOpsField settings{.LiveOpsName = "Cup"};
  const auto name = [&](DateTime time) { return LiveOpsCalendar(settings, time).EventName(); };
  // 7 December 2026 is a Monday. The workday window runs to midnight at the start of Saturday the
  // 12th, and the weekend window from there to Monday the 14th.
  EXPECT_EQ(name(December(7, 0)), "Cup_D_07-12-2026_00:00_12-12-2026_00:00");
  EXPECT_EQ(name(December(11, 23, 59)), "Cup_D_07-12-2026_00:00_12-12-2026_00:00");
  EXPECT_EQ(name(December(13)), "Cup_D_12-12-2026_00:00_14-12-2026_00:00");
  EXPECT_EQ(LiveOpsCalendar(settings, December(7)).GetDBEventEndTime().SerialText(),
            LiveOpsCalendar(settings, December(10, 3).ToUtc()).GetDBEventEndTime().SerialText());
  // The development setting cuts time into windows of ten minutes: 09:20 starts one, and 23:59
  // falls into the one that ends at midnight of the next day.
  settings.devTestActive = true;
  EXPECT_EQ(name(December(7, 9, 20)), "Cup_D_07-12-2026_09:20_07-12-2026_09:30");
  EXPECT_EQ(name(December(7, 23, 59)), "Cup_D_07-12-2026_23:50_08-12-2026_00:00");
}

TEST_F(LiveOpsTest, TheLengthTestReachesOnlyItsPartOfTheWeekUntilItsLetterIsStored) {
  // The test is on for workdays but not for weekends, so Monday gets the 6 hours of B and Sunday
  // the default of 30, unless a letter is passed in.
  const LiveOpsField settings{.liveOpsSettings = {.testOn = true,
                                                  .testWorkDayOn = true,
                                                  .valueWorkdayEvent = LiveOpsABTesting::Value::B,
                                                  .WorkdayEventLengthB = 6,
                                                  .WeekendEventLengthB = 9,
                                                  .WeekendEventLengthDefault = 30}};
  const LiveOpsCalendar monday(settings, December(7)), sunday(settings, December(13));
  EXPECT_EQ(monday.GetEventLength().TotalHours(), 6);
  EXPECT_EQ(sunday.GetEventLength().TotalHours(), 30);
  EXPECT_EQ(sunday.GetEventLength("B").TotalHours(), 9);
  // Sunday stores "D", being outside the test. Monday then stores "B" over it, and Sunday's
  // calendar reads that same letter.
  sunday.SetValueABTest();
  EXPECT_EQ(sunday.GetValueABTest(), "D");
  monday.SetValueABTest();
  EXPECT_EQ(sunday.GetValueABTest(), "B");
}

TEST_F(LiveOpsTest, TheCountdownShowsItsTwoLargestUnits) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the two smaller units are dropped.
  EXPECT_EQ(FormatTimerDaysHourMinSec(90061), "01d01h");
  EXPECT_EQ(FormatTimerDaysHourMinSec(3660), "01h01m");
  EXPECT_EQ(FormatTimerDaysHourMinSec(59), "00m59s");
}

TEST_F(LiveOpsTest, ThePlayerWinsATieAndAnIdStandsOnce) {
  // "a" appears twice and stands once, with 9 and not 1, which puts it first. "me" and "b" tie at
  // 5, and the local player goes ahead.
  LeaderboardPeopleSO table{{{.playfabID = "a", .statValue = 1},
                             {.playfabID = "b", .statValue = 5},
                             {.playfabID = "me", .statValue = 5, .isLocalPerson = true},
                             {.playfabID = "a", .statValue = 9}}};
  List<std::string> ids;
  for (const auto& person : table.Standings()) ids.push_back(person.playfabID);
  EXPECT_EQ(Join(ids, " "), "a me b");
}

TEST_F(LiveOpsTest, OnlyAPlainIdNamesAnAvatarFile) {
  // The id becomes part of a path, so letters, digits, "-" and "_" pass, while a dot, a slash or
  // an empty id yields no file name.
  EXPECT_EQ(AvatarCache::FileOf("a-B_7"), "AvatarImages/a-B_7.png");
  for (const char* id : {"", "../prefs", "a/b", "a.b"}) EXPECT_FALSE(AvatarCache::FileOf(id)) << id;
}

}  // namespace
}  // namespace meta
