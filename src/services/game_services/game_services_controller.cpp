/*
 * Routes game events to the achievements that count them, and the score, screens and cloud saves
 * to the Google client. Awake restores stored progress first, so that later steps add to it. The
 * achievements report themselves; the other requests go through `Center()`, which needs that
 * client to be awake already.
 */
#include "services/game_services/game_services_controller.h"

#include "services/game_services/custom_google_game_center_controller.h"

namespace services {
namespace {

CustomGoogleGameCenterController& Center() { return *CustomGoogleGameCenterController::instance; }

}  // namespace

REGISTER(GameServicesController) {
  FIELDS(achievements);
  OPERATIONS(Initialize, HintUsed, SkipUsed, RewardedVideoWatched, MiniGameCompleted, ItemCollected, CollectXItems,
             LevelComplete, TutorialCompleted, AllLevelsCompleted, UpdateAchivements, ResetAllAchievements,
             SendScoreToLeaderboard, ShowAchievements, ShowLeaderboard, SaveGameProgress, LoadGameProgress, AutoSave);
}

void GameServicesController::Awake() {
  instance = this;
  for (const auto& achievement : achievements) achievement->LoadAchievement();
}

// The flag is set before the sign-in starts, so a later call does nothing, even with another
// `forceLog`.
void GameServicesController::Initialize(bool forceLog) {
  Log("GameServicesController Initialize");
  if (!std::exchange(initialized, true)) Center().Initialize(forceLog);
}

// One event moves every achievement of its kind: a single hint counts towards the goals of 3, 6
// and 9 hints alike.
void GameServicesController::Step(Kind kind) {
  for (const auto& achievement : achievements) {
    if (achievement->achievementType == kind) achievement->StepCompleted(1);
  }
}

// Takes the first match in list order and does nothing if there is none. An achievement already
// done is reported again.
void GameServicesController::UnlockFirst(Kind kind) {
  const auto* first = achievements.Find([&](const auto& achievement) { return achievement->achievementType == kind; });
  if (first) (*first)->UnlockAchievement();
}

void GameServicesController::LevelComplete() {
  for (const auto& achievement : achievements) {
    if (achievement->achievementType == Kind::COMPLETE_X_LEVELS) achievement->StepCompleted(1);
    if (achievement->achievementType == Kind::FINISH_X_LEVELS_IN_Y_MINUTES) achievement->TimedStepCompleted();
  }
}

void GameServicesController::UpdateAchivements() {
  for (const auto& achievement : achievements) achievement->UpdateAchivment();
}

void GameServicesController::ResetAllAchievements() {
  for (const auto& achievement : achievements) achievement->ResetAchievement();
}

void GameServicesController::SendScoreToLeaderboard(int score) { Center().PublishScoreToLeaderboard(score); }
void GameServicesController::ShowAchievements() { Center().ShowAchievements(); }
void GameServicesController::ShowLeaderboard() { Center().ShowLeaderBoard(); }
void GameServicesController::LoadGameProgress() { Center().LogInForLoad(); }
void GameServicesController::AutoSave() { Center().AutoSave(); }

// The empty name makes a signed-in player pick the saved game; otherwise `true` carries the wish
// to save through the sign-in.
void GameServicesController::SaveGameProgress() {
  Center().IsUserLoggedIn() ? Center().SaveToCloud("") : Center().LogIn(true);
}

}  // namespace services
