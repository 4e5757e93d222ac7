/*
 * Calls the controller's static logging methods and compares what reached the recorder installed
 * by the fixture. Take() hands over the event names in sending order and empties the list, while
 * last keeps the latest parameters under each name. A recorded name starts with "A:" when it came
 * through LogAppsFlyer, with "S:" through LogFlurryDetails and with nothing through LogujFirebase.
 */
#include "services/analytics/event_logging_controller.h"

#include "meta/backend/cloud_backend_controller.h"
#include "platform/storage/prefs.h"
#include "support/recorded_analytics.h"
#include "support/scene_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using Events = EventLoggingController;

class AnalyticsTest : public SceneTest {
 protected:
  AnalyticsTest() {
    Build(R"({"EventLoggingController": {}})");
    // The switch is static and one test turns it off, so it is set again for each test.
    meta::CloudBackendController::firebaseLogEnabled = true;
  }
  RecordedAnalytics& sent = RecordedAnalytics::Installed();
};

TEST_F(AnalyticsTest, NamesAreNormalisedForEveryService) {
  Events::LogujFirebase("a b:c/d");
  Events::LogAppsFlyer("a b:c/d");
  Events::LogFlurryDetails("a b:c/d", "e f");
  // The space becomes an underscore, while the colon and the slash are dropped. Parameter values
  // get the same treatment, so "e f" is sent as "e_f".
  EXPECT_THAT(sent.Take(), ElementsAre("a_b_cd", "A:a_b_cd", "S:a_b_cd"));
  EXPECT_EQ(sent.last["S:a_b_cd"].Dump(), R"({"step":"e_f"})");
}

TEST_F(AnalyticsTest, TheSwitchStopsOnlyTheGatedEvents) {
  meta::CloudBackendController::firebaseLogEnabled = false;
  Events::LogRewardWatched("unit");
  Events::CoinsSpent("pack", 1, 2);
  Events::LogujFirebaseLevelCompleted({});
  Events::TimerShown(1);
  Events::LogEventForCurrentSessionEarnings(1);
  Events::LogAppsFlyer("heard");
  sent.attributionStopped = true;
  Events::LogAppsFlyer("unheard");
  EXPECT_THAT(sent.Take(), ElementsAre("timer_time_up_first_time", "timer_time_up_every_time", "ltv_total", "A:heard"));
  // With the switch off the view is not even counted, so it brings no milestone nearer.
  EXPECT_FALSE(Prefs::Has("rewarded_videos_watched"));
}

TEST_F(AnalyticsTest, EachVideoMilestoneIsSentOnce) {
  for (int i = 0; i < 9; ++i) Events::LogRewardWatched("unit");
  // Nine views give nine plain events, and three milestones reached on the way add two each, one
  // of them with "A:". The tenth view below adds one more pair, the eleventh none.
  EXPECT_EQ(sent.Take().size(), 9 + 2 * 3u);
  Events::LogRewardWatched("unit");
  Events::LogRewardWatched("unit");
  EXPECT_THAT(sent.Take(), ElementsAre("rewarded_completed", "rw_watched_10", "A:rw_watched_10", "rewarded_completed"));
}

TEST_F(AnalyticsTest, ALevelsEndTellsHowItsCountdownWasExtended) {
  Events::TimerSpentFirstTime(50);
  Events::LogujFirebaseLevelCompleted({.levelIndex = 7});
  // The extension belongs to level 7 alone: after this start the next completion reports
  // "not_continued". Level numbers are padded to three digits, so 7 gives 007 and 100 stays as it
  // is.
  Events::LogujFirebaseLevelStarted("next", 99);
  Events::LogujFirebaseLevelCompleted({.levelIndex = 100});
  EXPECT_EQ(sent.last["level_007_completed"]["timer_click"], Json("first_time"));
  EXPECT_EQ(sent.last["level_100_completed"]["timer_click"], Json("not_continued"));
}

}  // namespace
}  // namespace services
