/*
 * Checks how rotations blend and how a date survives the trip through its serial, under a
 * simulated calendar.
 */
#include "platform/core/date_time.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using ValuesTest = SceneTest;

TEST_F(ValuesTest, RotationsBlendAlongTheShorterArc) {
  // From 350 to 30 the shorter way is 40 degrees through 0, so halfway is 10, not 190.
  EXPECT_NEAR(Lerp(Rotation::Z(350), Rotation::Z(30), 0.5f).Angle(), 10, 1e-3);
  // A factor of 7 is held at 1, and the -90 it ends on reads as 270.
  EXPECT_EQ(Lerp(Rotation::Z(10), Rotation::Z(-90), 7).Angle(), 270);
  const Rotation tilted = Rotation::Euler({20, 130, 40});
  EXPECT_LT(AngleBetween(tilted * tilted.Inverse(), Rotation()), 0.1f);
  EXPECT_LT(Distance(Lerp(Rotation(), Rotation::Euler({0, 90, 0}), 0.5f).Angles(), {0, 45, 0}), 1e-3f);
}

TEST_F(ValuesTest, ASerialKeepsTheMomentAndTheKind) {
  SetSimulatedCalendar(DateTime::Of(2024, 2, 29, 23, 30), TimeSpan::FromHours(2));
  EXPECT_EQ(DateTime::Of(1970, 1, 1).SerialText(), "621355968000000000");
  const DateTime local = *DateTime::FromSerialText(DateTime::Now().SerialText());
  // Two hours past 23:30 UTC on 29 February is already 1 March.
  EXPECT_EQ(local.ToString(), "2024-03-01 01:30:00");
  EXPECT_EQ(local.DayOfWeek(), Weekday::Friday);
  EXPECT_EQ(local.ToUtc(), DateTime::UtcNow());
  EXPECT_EQ(DateTime::FromSerial(DateTime::UtcNow().Serial())->kind, DateTime::Kind::Utc);
  for (const char* bad : {"", "soon", "4611686018427387903", "99999999999999999999"}) {
    EXPECT_FALSE(DateTime::FromSerialText(bad)) << bad;
  }
  SetSimulatedCalendar(DateTime::Of(2025, 1, 15, 12));
}

}  // namespace
}  // namespace platform
