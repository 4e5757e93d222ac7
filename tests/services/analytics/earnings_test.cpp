/*
 * Checks what is sent and stored about earnings, sessions, retention and engagement. Start
 * destroys the controller and builds a new one while the stored prefs stay, so calling it again
 * stands for a new run of the app. The tests move the clock by hand and read the events from a
 * recorder that is emptied on each reading.
 */
#include "../../../tools/drive/loopback_server.h"
#include "meta/backend/cloud_backend_controller.h"
#include "platform/content/documents.h"
#include "platform/loop.h"
#include "platform/storage/prefs.h"
#include "services/analytics/currency_conversation_helper.h"
#include "services/analytics/engagement_track_controller.h"
#include "services/analytics/stored_date.h"
#include "services/analytics/user_earnings_controller.h"
#include "support/recorded_analytics.h"
#include "support/scene_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Earnings = UserEarningsController;

struct EarningsTest : SceneTest {
  EarningsTest() {
    Build(R"({"EventLoggingController": {}})");
    meta::CloudBackendController::firebaseLogEnabled = true;
  }
  void Start(const std::string& ratesAddress = "") {
    DestroyNow(node);
    node = Build(fmt::format(R"({{"UserEarningsController": {{"jsonCurrencyLink": "{}"}}}})", ratesAddress));
    RunTicks(3);
  }
  /// The main service's events since the last call whose names begin so.
  std::vector<std::string> Sent(std::string_view prefix) {
    // Taking empties the whole recorder, so events with other prefixes are lost to later calls as
    // well.
    auto names = analytics.Take();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  RecordedAnalytics& analytics = RecordedAnalytics::Installed();
  Ref<Node> node;
};

// Both amounts are exact in binary, and so is their sum of 1. The first passes the lowest floor,
// the second passes two more at once without repeating it. Money raised with false is what counts
// as in-app.
TEST_F(EarningsTest, EachFloorIsSentOnceWhenItIsExceeded) {
  Start();
  Earnings::addNewUserEarningsEvent->Raise(0.0625f, true);
  EXPECT_THAT(Sent("ltv_0"), ElementsAre("ltv_0005"));
  Earnings::addNewUserEarningsEvent->Raise(0.9375f, false);
  EXPECT_THAT(Sent("ltv_0"), ElementsAre("ltv_0010", "ltv_0050"));
  EXPECT_EQ(Earnings::instance->getTotalUserInappEarningsInUsDollars(), 0.9375f);
}

// Three euros at 1 to the euro and 2 to the dollar make 6 dollars. The first price of a key stays,
// so 50 is ignored. A currency without a rate adds no money but counts as a purchase; a key that
// never had a price doesn't count.
TEST_F(EarningsTest, PurchasesAreConvertedAndCountedEvenWithoutARate) {
  CurrencyConversationHelper::StoreJsonInMemory(R"({"rates": {"USD": 2, "EUR": 1}})");
  Start();
  Earnings::addNewInAppPriceEvent->Raise("pack", {"EUR", 3});
  Earnings::addNewInAppPriceEvent->Raise("pack", {"EUR", 50});
  Earnings::addNewInAppPriceEvent->Raise("odd", {"XXX", 9});
  for (const char* key : {"pack", "odd", "unpriced"}) Earnings::addNewInappToEarnings->Raise(key);
  EXPECT_EQ(Earnings::instance->getTotalUserEarningsInUsDollars(), 6);
  EXPECT_EQ(Earnings::instance->getInappsCount(), 2);
}

// Neither address in the first loop yields rates, so no text and no time may be stored.
TEST_F(EarningsTest, OnlyAnAnswerWithRatesIsStoredAndStamped) {
  drive::LoopbackServer server(ContentDirectory() / "CurrencyRates"), other(ContentDirectory());
  for (const std::string& address : {server.Address() + "/gone.json", other.Address() + "/catalogue.json"}) {
    Start(address);
    EXPECT_FALSE(Prefs::Has("json_currency_prefs_key") || Prefs::Has("currency_fetch_success_time_prefs_key"));
  }
  // The starts fall at 0, 23 and 25 hours. The stored rates still serve at 23, so the server sees
  // two requests.
  for (const int hours : {0, 23, 2}) {
    Time::PassRealTime(hours * 3600);
    Start(server.Address() + "/currency_rates.json");
  }
  EXPECT_TRUE(Prefs::Has("json_currency_prefs_key"));
  EXPECT_EQ(server.Requests("currency_rates"), 2);
}

// An absence of 31 seconds begins a second session and isn't counted as time spent; one of 25
// continues the session and is. The tolerance of a second covers the ticks run by Start.
TEST_F(EarningsTest, AShortGapContinuesTheSessionAndItsTimeEvenInANewRun) {
  const auto playAndLeave = [&](int played, int away) {
    Time::PassRealTime(played);
    SendFocus(false);
    Time::PassRealTime(away);
    Start();
  };
  Start();
  playAndLeave(100, 31);
  playAndLeave(50, 25);
  EXPECT_EQ(Earnings::instance->GetSessionsCount(), 2);
  EXPECT_NEAR(Earnings::instance->GetTimeSpentInApplication().TotalSeconds(), 100 + 50 + 25, 1);
}

// A new morning begins at 5: after a first session at 10:30, four o'clock next day sends nothing
// and five sends two events. A first session at 2:30 reaches its morning the same day. Days 8 and
// 31 come just over 7 and 30 full days later.
TEST_F(EarningsTest, RetentionGoesByMorningsAndThenByDays) {
  const struct {
    int firstHour, day, hour;
    size_t events;
  } cases[] = {{2, 1, 6, 2}, {10, 1, 23, 0}, {10, 2, 4, 0}, {10, 2, 5, 2}, {10, 8, 11, 4}, {10, 31, 11, 6}};
  for (const auto& [firstHour, day, hour, events] : cases) {
    Prefs::DeleteAll();
    StoreDate("FirstSessionTimestamp", DateTime::Of(2026, 3, 1, firstHour, 30, 0, DateTime::Kind::Local));
    SetSimulatedCalendar(DateTime::Of(2026, 3, day, hour, 0, 0, DateTime::Kind::Utc));
    Start();
    EXPECT_EQ(Sent("retention").size(), events) << day << " " << hour;
    // Without a stored end the next Start can't continue the old session, and still nothing may be
    // sent twice.
    Prefs::Delete("EndSessionTimestamp");
    Start();
    EXPECT_THAT(Sent("retention"), IsEmpty());
  }
}

// The 1300 seconds already stored pass three milestones, which go out one per second from the
// lowest up.
TEST_F(EarningsTest, EngagementSendsTheDaysLoginAndOneMilestoneASecond) {
  StoreDate("FirstSessionEntryTime", DateTime::Now() - TimeSpan::FromHours(96));
  Prefs::SetInt("secondsInGameTotal", 1300);
  const Ref<Node> tracker = Build(R"({"EngagementTrackController": {}})");
  // Half a second puts the checks between the one-second beats. With the three seconds of the
  // loop, 3.5 have passed, stored as 3 whole seconds on top of 1300.
  RunSeconds(0.5f);
  EXPECT_THAT(Sent("day_"), ElementsAre("day_3_login"));
  for (const char* name : {"time_spent_600_sec", "time_spent_900_sec", "time_spent_1200_sec"}) {
    RunSeconds(1);
    EXPECT_THAT(Sent("time_"), ElementsAre(name));
  }
  DestroyNow(tracker);
  EXPECT_EQ(Prefs::GetInt("secondsInGameTotal"), 1303);
}

}  // namespace
}  // namespace services
