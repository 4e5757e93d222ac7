/*
 * Plays achievements and scores against a fake service that signs in on request and can refuse one
 * report by name. Restart() imitates a new run of the game: the controllers are rebuilt, while the
 * stored preferences and the fake with its list of arrivals live on. What is earned before
 * SignIn() has to wait, and the tests check that it arrives afterwards, in which order and how
 * often.
 */
#include "platform/core/date_time.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/game_services/custom_google_game_center_controller.h"
#include "services/game_services/game_services_controller.h"
#include "support/scene_test.h"

namespace services {
namespace {

using room::Constants;
using testing::ElementsAre;
using testing::IsEmpty;

struct FakeGameServices final : GameServices {
  // The assignment both signs in and supplies the result, so authentication succeeds at once.
  Future<bool> Authenticate() override { return Future<bool>::Of(signedIn = true); }
  bool IsAuthenticated() const override { return signedIn; }
  Future<bool> ReportProgress(std::string id, int) override { return Report(id); }
  // A score is recorded as its digits, so 70 arrives as "70" in the same list as the achievement
  // ids.
  Future<bool> ReportScore(std::string, int score) override { return Report(std::to_string(score)); }
  Future<bool> Report(const std::string& what) {
    // A refused report leaves no trace in the list and its future yields false.
    if (what != refused) arrived.push_back(what);
    return Future<bool>::Of(what != refused);
  }

  bool signedIn = false;
  std::string refused;
  std::vector<std::string> arrived;
};

struct GameServicesTest : SceneTest {
  GameServicesTest() {
    GameServices::Install(std::make_unique<FakeGameServices>());
    Restart();
  }
  void Restart() {
    DestroyNow(node);
    node = Build(R"({"CustomGoogleGameCenterController": {}, "GameServicesController": {"achievements": [
        {"googleAchId": "hints", "achievementName": "USE_HINT_3_TIMES", "achievementType": "USE_HINT_X_TIMES", "isIncremental": true, "steps": 3},
        {"googleAchId": "skip", "achievementName": "USE_SKIP_1_TIME", "achievementType": "USE_SKIP_X_TIMES"},
        {"googleAchId": "quick", "achievementName": "FINISH_3_LEVELS_IN_10_MINUTES", "achievementType": "FINISH_X_LEVELS_IN_Y_MINUTES",
         "steps": 3, "numberOfMinutes": 10}]}})");
    // The fake outlives the controllers, so it is signed out here to make the new run begin
    // unauthenticated.
    Service().signedIn = false;
  }
  static FakeGameServices& Service() { return static_cast<FakeGameServices&>(GameServices::Get()); }
  static GameServicesController& Game() { return *GameServicesController::instance; }
  static void SignIn() {
    Game().Initialize(true);
    RunTicks(3);
  }

  Ref<Node> node;
};

TEST_F(GameServicesTest, StepsAddUpAcrossRunsAndUnlockOnce) {
  Game().HintUsed();
  Game().HintUsed();
  Restart();
  SignIn();
  EXPECT_THAT(Service().arrived, IsEmpty());
  // Two hints from the first run and this one make the three steps needed; the fourth must not
  // report again.
  Game().HintUsed();
  Game().HintUsed();
  EXPECT_THAT(Service().arrived, ElementsAre("hints"));
}

TEST_F(GameServicesTest, ATimedAchievementLooksAtTheLatestLevelsOnly) {
  SignIn();
  // The gaps between levels are 359, 359 and 239 seconds. The first three levels span 718 seconds,
  // over the limit of 600, but the last three span 598, so the fourth completion unlocks.
  for (const int minutes : {0, 6, 6, 4}) {
    EXPECT_THAT(Service().arrived, IsEmpty());
    Time::PassRealTime(minutes * 60 - 1);
    Game().LevelComplete();
  }
  EXPECT_THAT(Service().arrived, ElementsAre("quick"));
}

TEST_F(GameServicesTest, WhatIsEarnedBeforeInitialisationArrivesLaterEvenIfASaveSignedInFirst) {
  // The score sent below equals the stored one and still has to arrive. The log-in comes before
  // Initialize, so being signed in is not enough to send anything yet.
  Prefs::SetInt("previousScore", 70);
  CustomGoogleGameCenterController::instance->LogIn(false);
  RunTicks(2);
  Game().SkipUsed();
  Game().SendScoreToLeaderboard(70);
  SignIn();
  EXPECT_THAT(Service().arrived, ElementsAre("70", "skip"));
  EXPECT_FALSE(Prefs::Has(Constants::updateScoreFlag) || Prefs::Has(Constants::updateAchivementFlag));
}

TEST_F(GameServicesTest, AFailedUnlockOutlastsAnothersSuccess) {
  SignIn();
  // The refused unlock must stay pending although "hints" succeeds after it. The next run then
  // sends both again, which is why "hints" arrives twice.
  Service().refused = "skip";
  Game().SkipUsed();
  for (int i = 0; i < 3; ++i) Game().HintUsed();
  RunTicks(2);
  Service().refused.clear();
  Restart();
  SignIn();
  EXPECT_THAT(Service().arrived, ElementsAre("hints", "hints", "skip"));
}

}  // namespace
}  // namespace services
