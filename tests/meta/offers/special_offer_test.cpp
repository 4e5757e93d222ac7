/*
 * Checks when the two special offer packs run, how their remaining time is shown and what carries
 * over to a new launch. Each launch builds a new controller that reads the stored preferences,
 * while real time is moved on by hand. A test that launches more than once therefore sees what an
 * earlier controller left behind.
 */
#include "meta/offers/special_offer_controller.h"
#include "platform/storage/prefs.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using enum SpecialOfferController::SpecialOfferType;

// Each launch adds another controller to the scene and leaves the earlier one in place, so a test
// keeps a separate reference for each.
class SpecialOfferTest : public SceneTest {
 protected:
  /// A controller with fresh records, as at a launch.
  SpecialOfferController& Launch() {
    SpecialOfferController& offers = *Build(R"({"SpecialOfferController": {
      "standard_pack": {"remoteConfigId": "special_offer_tavrick", "duration": 3725.5, "maxActivationCount": 2},
      "starterPack": {"remoteConfigId": "starter_pack", "duration": 60, "maxActivationCount": 1},
      "starter_offer_1": {}, "starter_offer_2": {}, "starter_offer_3": {},
      "s_offer_rv_non_watchers": {}, "bckup_rv_offer": {}}})")
                                          ->Get<SpecialOfferController>();
    offers.SetUpSpecialOffer();
    return offers;
  }
};

TEST_F(SpecialOfferTest, TheRemainingTimeChangesUnitsAtAnHour) {
  SpecialOfferController& offers = Launch();
  offers.ActivateStandardPack();
  // The waits add up. From 3725.5 seconds, 125 leave 3600.5, still shown in hours; 1 more leaves
  // 3599.5, shown in minutes. After 3540 and then 59 more, the last half second already reads as
  // zero.
  const std::pair<double, const char*> steps[] = {
      {0, "01h:02m"}, {125, "01h:00m"}, {1, "59m:59s"}, {3540, "00m:59s"}, {59, "00:00:00"}};
  for (const auto& [seconds, shown] : steps) {
    Time::PassRealTime(seconds);
    EXPECT_EQ(offers.GetDurationOfSpecialOffer(StandardPack), shown);
  }
}

TEST_F(SpecialOfferTest, BothPacksCanRunButALaunchRestoresOnlyTheStarterPack) {
  SpecialOfferController& first = Launch();
  first.ActivateStandardPack();
  first.ActivateStarterPack();
  EXPECT_TRUE(first.IsStandardPackActive() && first.IsStarterPackActive());

  const SpecialOfferController& second = Launch();
  EXPECT_TRUE(second.starter_offer_3->active);
  EXPECT_FALSE(second.IsStandardPackActive());

  // Outlasts the starter pack's 60 seconds but not the standard pack, which the next launch brings
  // back once the starter pack has ended.
  Time::PassRealTime(61);
  const SpecialOfferController& third = Launch();
  EXPECT_FALSE(third.IsStarterPackActive());
  EXPECT_TRUE(third.IsStandardPackActive());
  EXPECT_FALSE(Prefs::Has("DeactivateSpecialOfferStarter"));
}

TEST_F(SpecialOfferTest, APackStartsNoMoreOftenThanItsLimit) {
  SpecialOfferController& offers = Launch();
  // The limit is 2 activations, so the third attempt must fail.
  for (const bool starts : {true, true, false}) {
    offers.ActivateStandardPack();
    EXPECT_EQ(offers.IsStandardPackActive(), starts);
    // The pack is ended and its 3725.5 seconds outlasted in each round, so the third start is
    // refused by the count and not by a pack still running.
    offers.DeactivateSpecialOffer(offers.standard_pack);
    Time::PassRealTime(4000);
  }
}

}  // namespace
}  // namespace meta
