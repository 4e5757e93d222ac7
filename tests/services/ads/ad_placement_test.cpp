/*
 * Checks when an advert placement may be shown under limits by time and by level, and what it
 * keeps through storage and remote JSON. DidShowAd records the impressions that time limits count,
 * and the tests move the clock by hand, so a limit of an hour needs no waiting. The last test does
 * the same for the cool-down of interstitials.
 */
#include "platform/storage/prefs.h"
#include "services/ads/ad_placement_settings.h"
#include "services/ads/interstitial_settings.h"
#include "support/scene_test.h"

namespace services {
namespace {

using Limit = AdPlacementSettings::AdLimit;
using ::testing::HasSubstr;
using ::testing::Not;

// Names no limit type, so the default applies, which counts impressions within the last timeLimit
// seconds.
constexpr Limit kThreeAnHour{.numOfImpressions = 3, .timeLimit = 3600};
constexpr Limit kEveryTwoLevels{.limitType = Limit::LimitType::MaxNumberInLevelFrame, .levelNumberLimit = 2};

class AdPlacementTest : public SceneTest {
 protected:
  AdPlacementSettings placement{.uniqueId = "shop", .adUnitIds = {MakeShared<AdUnitId>()}};
};

// Impressions fall at 0, 600 and 1200 seconds, so the oldest leaves the hour at 3600. At exactly
// 3600 it still counts; one second later there is room again, and the next available time is
// simply now.
TEST_F(AdPlacementTest, ATimeLimitEndsStrictlyAfterTheOldestImpressionThatCounts) {
  placement.limitConditions = {kThreeAnHour};
  const DateTime first = DateTime::Now();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(placement.CanShowAd());
    placement.DidShowAd();
    Time::PassRealTime(600);
  }
  const DateTime end = first + TimeSpan::FromHours(1);
  EXPECT_EQ(placement.GetNextAvailableTime(), end);
  SetSimulatedCalendar(end);
  EXPECT_FALSE(placement.CanShowAd());
  Time::PassRealTime(1);
  EXPECT_TRUE(placement.CanShowAd());
  EXPECT_EQ(placement.GetNextAvailableTime(), DateTime::Now());
}

// The three impressions use up the hourly limit. With one level shown both limits fail; with two
// the level limit holds, which is enough for any but not for all. An empty list allows the advert
// either way, and a negative number of impressions doesn't block.
TEST_F(AdPlacementTest, LimitsCombineAsAllOrAny) {
  for (int i = 0; i < 3; ++i) placement.DidShowAd();
  const struct {
    List<Limit> limits;
    int levels;
    bool all, any;
  } cases[] = {
      {{}, 0, true, true},
      {{kThreeAnHour, kEveryTwoLevels}, 1, false, false},
      {{kThreeAnHour, kEveryTwoLevels}, 2, false, true},
      {{kEveryTwoLevels, {.numOfImpressions = -4}}, 2, true, true},
  };
  for (const auto& [limits, levels, all, any] : cases) {
    placement.limitConditions = limits;
    placement.numOfLevelsShown = levels;
    placement.allLimitsMustBeOk = true;
    EXPECT_EQ(placement.CanShowAd(), all) << placement.GetJson();
    placement.allLimitsMustBeOk = false;
    EXPECT_EQ(placement.CanShowAd(), any) << placement.GetJson();
  }
}

// Of 15 times the first 4 are left behind on loading. The reloaded placement shares the id and so
// the stored key; one more impression makes 12.
TEST_F(AdPlacementTest, TheNewestElevenTimesAreReloaded) {
  for (int i = 0; i < 15; ++i) {
    placement.DidShowAd();
    Time::PassRealTime(1);
  }
  AdPlacementSettings next{.uniqueId = "shop"};
  next.LoadTimes();
  EXPECT_EQ(next.timesWhenShown, List<DateTime>(placement.timesWhenShown.begin() + 4, placement.timesWhenShown.end()));
  next.DidShowAd();
  EXPECT_EQ(Prefs::GetStringArray("shop_times").Count(), 12);
}

TEST_F(AdPlacementTest, RemoteValuesLeaveItsUnitsAndTimes) {
  placement.limitConditions = {kThreeAnHour};
  placement.DidShowAd();
  EXPECT_THAT(placement.GetJson(), Not(HasSubstr("adUnitIds")));

  // Text that can't be parsed changes nothing. Valid text replaces the settings, so limits it
  // doesn't mention are cleared, while its empty lists of units and times are ignored.
  placement.LoadFromJson("{broken");
  EXPECT_EQ(placement.limitConditions.Count(), 1);
  placement.LoadFromJson(R"({"uniqueId":"shop","location":7,"adUnitIds":[],"timesWhenShown":[]})");
  EXPECT_EQ(placement.location, AdPlacementSettings::Location::ShopItemCoins);
  EXPECT_TRUE(placement.limitConditions.empty());
  EXPECT_EQ(placement.adUnitIds.Count(), 1);
  EXPECT_EQ(placement.timesWhenShown.Count(), 1);

  // With a unit of this provider the remote text isn't applied: the placement is not enabled, and
  // location 1 isn't taken.
  placement.adUnitIds[0]->adProvider = AdUnitId::AdProvider::Anzu;
  placement.LoadFromJson(R"({"isEnabled":true,"location":1})");
  EXPECT_FALSE(placement.isEnabled);
  EXPECT_EQ(placement.location, AdPlacementSettings::Location::ShopItemCoins);
}

TEST_F(AdPlacementTest, AnInterstitialCoolsDownAtItsOwnLocationUnlessOneLimitIsForAll) {
  using enum InterstitialSettings::InterstitialLocation;
  InterstitialSettings settings{.locations = {{All}, {GameOver}}};
  settings.InterstitialShown(GameOver);
  EXPECT_FALSE(settings.IsInterstitialAvailable(GameOver));
  EXPECT_TRUE(settings.IsInterstitialAvailable(SessionStart));
  // The showing was noted at GameOver itself, so the shared limit is still unused and allows
  // another.
  settings.isLimitForAllActive = true;
  EXPECT_TRUE(settings.IsInterstitialAvailable(GameOver));
  Time::PassRealTime(61);
  EXPECT_TRUE(settings.CheckInterstitialLocation(GameOver));
}

}  // namespace
}  // namespace services
