/*
 * Counts the steps of an achievement, decides when it is unlocked and keeps its state in the
 * preferences as JSON. Steps lead to UnlockAchievement, which marks it done, reports it and stores
 * it. UpdateAchivment repeats the report from the stored state.
 */
#include "services/game_services/single_achievement.h"

#include "platform/storage/prefs.h"
#include "services/game_services/custom_google_game_center_controller.h"

namespace services {
namespace {

using enum SingleAchievement::AchievementName;

/// A reset gives these their id in the game services back, which is their name.
const List<SingleAchievement::AchievementName> kWithKnownId = {
    USE_HINT_3_TIMES,   USE_HINT_6_TIMES,        USE_HINT_9_TIMES,         USE_SKIP_1_TIME,          USE_SKIP_3_TIMES,
    USE_SKIP_5_TIMES,   WATCH_5_REWARDED_VIDEOS, WATCH_10_REWARDED_VIDEOS, WATCH_20_REWARDED_VIDEOS, COMPLETE_10_LEVELS,
    COMPLETE_50_LEVELS, TUTORIAL_COMPLETED,      COLLECT_50_ITEMS};
constexpr int kStepsOfFiftyLevels = 30;

}  // namespace

REGISTER(SingleAchievement) {
  FIELDS(isIncremental, googleAchId, appleAchId, steamAchId, achievementName, achievementType, steps, stepsCompleted,
         achievementDone, numberOfMinutes);
}

// The stored record replaces all registered fields, `steps` and the ids included, so newly
// authored values do not show while an older record exists. `timesOfSteps` is not registered and
// starts empty in each run.
void SingleAchievement::LoadAchievement() {
  if (Prefs::Has(Key())) OverwriteFromJson(*this, Prefs::GetString(Key()));
}

void SingleAchievement::SaveAchievement() const { Prefs::SetString(Key(), ToJson(*this)); }

void SingleAchievement::ResetAchievement() {
  if (kWithKnownId.Contains(achievementName)) googleAchId = EnumName(achievementName);
  if (achievementName == COMPLETE_50_LEVELS) steps = kStepsOfFiftyLevels;
  achievementDone = false;
  stepsCompleted = 0;
  Prefs::Delete(Key());
}

// With `steps` at 3, the third call brings the count to 3 and unlocks. Progress is stored at each
// step, so it survives a restart.
void SingleAchievement::StepCompleted(int numberOfSteps) {
  if (achievementDone) return;
  if (isIncremental) stepsCompleted += numberOfSteps;
  if (!isIncremental || stepsCompleted >= steps) UnlockAchievement();
  SaveAchievement();
}

void SingleAchievement::TimedStepCompleted() {
  if (achievementDone) return;
  timesOfSteps.push_back(DateTime::UtcNow());
  CheckTimedAchievement();
}

void SingleAchievement::CheckTimedAchievement() {
  // The window is the last `steps` times: with 5 times and 3 steps, `first` is 2, and entries 2
  // and 4 are compared. Too few times make it negative; the minimum of 1 keeps it inside the list
  // when `steps` is 0.
  const int first = timesOfSteps.Count() - std::max(steps, 1);
  if (first >= 0 && (timesOfSteps.back() - timesOfSteps[first]).TotalMinutes() <= numberOfMinutes) UnlockAchievement();
}

void SingleAchievement::UnlockAchievement() {
  achievementDone = true;
  // Without a client the unlock is still stored as done, so UpdateAchivment can report it later.
  if (const auto center = CustomGoogleGameCenterController::instance) center->UnlockAchievement(googleAchId);
  SaveAchievement();
  Log("UnlockAchievement :{}", EnumName(achievementName));
}

void SingleAchievement::IncrementAchievement(int numberOfSteps) const {
  CustomGoogleGameCenterController::instance->IncrementAchievement(googleAchId, numberOfSteps);
}

void SingleAchievement::UpdateAchivment() {
  if (achievementDone && (!isIncremental || stepsCompleted >= steps)) UnlockAchievement();
  SaveAchievement();
}

}  // namespace services
