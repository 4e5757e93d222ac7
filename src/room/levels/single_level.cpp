/*
 * Turns authored level content into linked task data, keeps each level's two states in step with
 * the preferences, and scores and reports a play. On loading, ExpandLevel rewrites the JSON and
 * LinkCollections then resolves the names between steps. Both ends of a play call ReportEnd before
 * they change the state, because it tells a first time from a repeat by the old one. They also
 * leave their outcome in LevelDoneDialog::levelDoneState, which the live-event points are later
 * chosen by.
 */
#include "room/levels/single_level.h"

#include <mutex>

#include "meta/battle_pass/battlepass_level_done_dialog.h"
#include "meta/economy/economy_manager.h"
#include "meta/live_ops/live_ops_field.h"
#include "platform/storage/prefs.h"
#include "room/levels/level_order.h"
#include "room/rules/step_form.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "services/game_services/game_services_controller.h"
#include "shell/screens/level_done_dialog.h"

namespace room {
namespace {

using services::EventLoggingController;
using DoneState = shell::LevelDoneDialog::LevelDoneState;

/// A value, and the index of the play order from which it holds.
struct FromIndex {
  int index, value;
};
// Seconds after which a play earns nothing. A row holds up to the next one, so index 4 takes the
// 80 of row 3. Rows must ascend and begin at 0 for ValueAt.
constexpr FromIndex kZeroPointTimes[] = {
    {0, 60},   {3, 80},   {5, 100},  {9, 150},  {13, 200}, {17, 250}, {21, 300},  {26, 350},  {32, 400},  {39, 450},
    {49, 500}, {59, 550}, {69, 600}, {80, 650}, {89, 700}, {99, 750}, {109, 800}, {119, 850}, {129, 900}, {139, 1000}};
constexpr FromIndex kMaxPointAwarded[] = {
    {0, 100},    {1, 110},    {2, 120},    {4, 150},    {5, 160},    {7, 170},    {8, 180},    {9, 200},
    {11, 230},   {14, 250},   {17, 280},   {20, 320},   {23, 360},   {26, 400},   {29, 450},   {33, 500},
    {37, 550},   {41, 600},   {45, 650},   {49, 700},   {53, 750},   {57, 800},   {61, 850},   {65, 900},
    {69, 1000},  {75, 1100},  {80, 1200},  {85, 1300},  {90, 1400},  {95, 1500},  {100, 1600}, {105, 1700},
    {110, 1800}, {115, 1900}, {120, 2000}, {125, 2200}, {131, 2400}, {137, 2600}, {143, 2800}};
// Beyond this index GetPoints leaves the level's own maxPoints and zeroPointsTime as they are.
constexpr int kLastScoredIndex = 148;
constexpr int kMinPoints = 10;
constexpr int kPointsJitter = 10;
constexpr int kPointsWithoutLiveEvent = 5;
// Holds the running total over levels, not the score of the last play.
constexpr const char* kScoreKey = "previousScore";

int ValueAt(std::span<const FromIndex> table, int index) {
  // Finds the first row past the index and steps back one: for 4 in kZeroPointTimes that is {5,
  // 100}, then {3, 80}. A negative index would step back before the table.
  return std::prev(std::ranges::upper_bound(table, index, {}, &FromIndex::index))->value;
}

// World and name are both part of the key, so renaming a level or moving it to another world loses
// its stored state.
std::string StateKey(const SingleLevel& level) { return "LevelState" + level.GetLevelUniqueNameDirectly(); }
std::string DownloadKey(const SingleLevel& level) { return "LevelDownloadState" + level.GetLevelUniqueNameDirectly(); }

template <class E>
E Stored(const std::string& key, E fallback) {
  // A stored text that names no member yields the fallback, so the loaders keep the value the
  // level already has.
  return ParseEnum<E>(Prefs::GetString(key)).value_or(fallback);
}

int StartedIndex() { return LevelOrder::instance ? LevelOrder::instance->startedLevelIndex : 0; }

void AddWalletAndHelp(EventLoggingController::LevelCompleted& report, const meta::EconomyManager& economy) {
  using enum meta::PurchasableItem::ItemType;
  report.coinsbalans = economy.GetBalance(Coins);
  report.hintsbalans = economy.GetBalance(Hints);
  report.skipsbalans = economy.GetBalance(Skips);
  report.hintsused = economy.numberOfHintsOnLevel;
  report.skipsused = economy.numberOfSkipsOnLevel;
  report.skipMGUsed = economy.numberOfSkipsMGOnLevel;

  const bool hinted = report.hintsused > 0, skipped = report.skipsused > 0;
  // Skipped mini-games count as help but not as a skip of the level: with 2 hints, no skip and 1
  // mini-game skip, completed_using_skip is false while completed_using_hint_and_skip is true.
  const bool anySkip = skipped || report.skipMGUsed > 0;
  report.completed_without_help = fmt::to_string(!hinted && !anySkip);
  report.completed_using_hints = hinted ? "True" : "False";
  report.completed_using_skip = skipped ? "True" : "False";
  report.completed_using_any_help = fmt::to_string(hinted || anySkip);
  report.completed_using_hint_and_skip = fmt::to_string(hinted && anySkip);
}

/// The task data of the steps, as last expanded for each level. Every launch reads all the levels again, and expanding
/// their steps was most of that; an entry is used only while the level's steps are the very same.
Json ExpandedSteps(const Json& level, const Json& steps) {
  struct Expanded {
    Json steps, tasks;
  };
  static std::mutex lock;
  static std::map<std::string, Expanded, std::less<>> byLevel;
  // Levels without a name share the empty key; comparing the steps keeps one from getting the
  // tasks of another.
  const std::string name = level["levelName"].IsString() ? level["levelName"].AsString() : "";
  {
    const std::scoped_lock locked(lock);
    if (const auto known = byLevel.find(name); known != byLevel.end() && known->second.steps == steps)
      return known->second.tasks;
  }
  // Expanding runs outside the lock so that other levels need not wait. Two threads may expand the
  // same level at once, and the later insert then replaces the earlier.
  Json tasks = ExpandSteps(steps);
  const std::scoped_lock locked(lock);
  byLevel.insert_or_assign(name, Expanded{steps, tasks});
  return tasks;
}

/// Content may give "steps" for the task data, and leave out a world that the level's name begins with.
Json ExpandLevel(const Json& authored) {
  Json level = authored;
  if (const Json* steps = authored.Find("steps")) {
    level.Set("taskCollection", ExpandedSteps(authored, *steps));
    level.Erase("steps");
  }
  if (authored["levelName"].IsString() && !authored.Find("levelWorld")) {
    const std::string& name = authored["levelName"].AsString();
    // "Location_07_Attic" gives "Location_07", which is a world. "Location_07" alone gives
    // "Location" and a name without an underscore gives itself; neither is a world, so levelWorld
    // stays out.
    const std::string world = name.substr(0, name.rfind('_'));
    if (ParseEnum<SingleLevel::Worlds>(world)) level.Set("levelWorld", world);
  }
  return level;
}

// Replaces names by collections, for dependencies and for automatic finishes alike. A name that is
// missing or used twice within the level stops the load, since the link would have no single
// target.
void LinkCollections(SingleLevel& level) {
  const auto link = [&](TaskLink& link) {
    const auto named = [&](const Shared<TaskCollection>& other) { return other->taskCollectionName == link.name; };
    if (level.taskCollection.CountIf(named) != 1) {
      throw ContentError(fmt::format("{}: exactly one step must be called \"{}\"", level.levelName, link.name));
    }
    link.collection = level.taskCollection.Find(named)->Get();
  };
  for (const auto& collection : level.taskCollection) {
    for (TaskLink& dependency : collection->dependentTasks) link(dependency);
    for (AutoFinishTasks& finished : collection->autoFinishTasks) link(finished.autoFinishTask);
  }
}

}  // namespace

REGISTER(SingleLevel) {
  FIELDS(levelName, levelTextName, position, levelWorld, zoomZoneNames, taskCollection, downloadState, levelState,
         maxPoints, maxPointsTime, zeroPointsTime);
  type.Shorthand(&ExpandLevel);
  type.Require("a level needs a levelName", [](const SingleLevel& level) { return !level.levelName.empty(); });
  // GetPoints divides by the difference of these two.
  type.Require("maxPointsTime must lie before zeroPointsTime",
               [](const SingleLevel& level) { return level.maxPointsTime < level.zeroPointsTime; });
  type.AfterLoad(&LinkCollections);
}

void SingleLevel::SetLevelState(LevelState state) {
  levelState = state;
  SaveLevelState();
}

void SingleLevel::SetLevelActiveIfNotPassed() {
  // Only a locked level changes, so replaying a passed or skipped one does not cost it its state.
  if (levelState == LevelState::Locked) SetLevelActive();
}

void SingleLevel::SetLevelFinalSkipped() {
  if (levelState != LevelState::FinalFinished) SetLevelState(LevelState::FinalSkipped);
}

void SingleLevel::SetLevelStateDirectly(std::string_view state) {
  if (const auto parsed = ParseEnum<LevelState>(state)) SetLevelState(*parsed);
}

std::string SingleLevel::GetLevelStateDirectly() const {
  // Reads the stored state, which can differ from the one in memory until LoadLevelState runs; the
  // latter is the answer when nothing is stored.
  return Prefs::GetString(StateKey(*this), EnumName(levelState));
}
void SingleLevel::SaveLevelState() const { Prefs::SetString(StateKey(*this), EnumName(levelState)); }
void SingleLevel::LoadLevelState() { levelState = Stored(StateKey(*this), levelState); }
// Removes only the stored entry; levelState in memory stays, and the next save writes it back.
void SingleLevel::ClearLevelsState() const { Prefs::Delete(StateKey(*this)); }

void SingleLevel::SetDownloadState(DownloadState state) {
  downloadState = state;
  SaveDownloadState();
}

void SingleLevel::SaveDownloadState() const { Prefs::SetString(DownloadKey(*this), EnumName(downloadState)); }
void SingleLevel::LoadDownloadState() { downloadState = Stored(DownloadKey(*this), downloadState); }
void SingleLevel::ClearDownloadState() const { Prefs::Delete(DownloadKey(*this)); }

List<std::string> SingleLevel::GetLabelsForDownload() const {
  const std::string world = EnumName(levelWorld);
  // For level "Location_03_Attic" in Location_03 the labels are "Location_03",
  // "Location_03_Location_03_Attic" and "Location_03_Attic".
  return {world, world + "_" + levelName, levelName};
}

void SingleLevel::SetAllNotCompleted() {
  for (const auto& collection : taskCollection) {
    collection->isFinished = false;
    for (SingleTask& task : collection->tasks) task.SetNotCompleted();
  }
}

void SingleLevel::FixAquariumTasks() {
  const int count = taskCollection.Count();
  if (count < 2) return;
  // With five collections, numbers 3 and 4 get the groups 3 and 4. A single collection has
  // returned above, as count - 2 would be -1.
  for (const int index : {count - 2, count - 1}) taskCollection[index]->hintGroup = index;
}

int SingleLevel::GetPoints(float secondsUsed) {
  // The table values overwrite the authored ones in the level itself. They follow the active
  // level's index, not that of the started one.
  if (const auto order = LevelOrder::instance; order && order->activeLevelIndex <= kLastScoredIndex) {
    zeroPointsTime = ValueAt(kZeroPointTimes, order->activeLevelIndex);
    maxPoints = ValueAt(kMaxPointAwarded, order->activeLevelIndex);
  }
  if (secondsUsed < maxPointsTime) return maxPoints;
  if (secondsUsed > zeroPointsTime) return 0;
  // A straight line from maxPoints down to 0, plus jitter. At index 10 with maxPointsTime 10, the
  // tables give 200 points and 150 seconds, so 80 seconds earn 200 * -70 / -140 = 100 before the
  // jitter.
  const float points =
      maxPoints * (secondsUsed - zeroPointsTime) / (maxPointsTime - zeroPointsTime) + Random::Range(0, kPointsJitter);
  // Close to maxPointsTime the jitter can pass the maximum: 11 seconds in that example give about
  // 198.6, and 5 more is over 200.
  if (points > maxPoints) return maxPoints - Random::Range(0, kPointsJitter);
  // A play within zeroPointsTime earns at least kMinPoints; the drop to 0 comes only after it.
  return std::max(static_cast<int>(points), kMinPoints);
}

int SingleLevel::GetLiveOpsPointsForCurrentLevel(const meta::LiveOpsField& liveOpsField) const {
  if (!liveOpsField.eventActive) return kPointsWithoutLiveEvent;
  // Set by LevelCompleted and LevelSkipped, so one of them must have run for this play.
  const DoneState done = *shell::LevelDoneDialog::levelDoneState;
  if (done == DoneState::Skipped) return liveOpsField.scoreForSkippedLevel;
  if (done == DoneState::NthTime) return liveOpsField.scoreForRepeatLevel;
  for (const auto& tier : liveOpsField.scoresScheme) {
    // The first tier that fits wins, so the order of scoresScheme matters: with maxtime 60 before
    // 120, 90 seconds take the second tier's score.
    if (tier.maxtime > GetTimeSpentOnLevel()) return tier.score;
  }
  return liveOpsField.scoreMinimum;
}

void SingleLevel::LevelStarted() const { EventLoggingController::LogujFirebaseLevelStarted(levelName, StartedIndex()); }

void SingleLevel::LevelCompleted() {
  Log("LevelCompleted: {}", levelName);
  ReportEnd();
  // Must come before the state becomes Completed, or every completion would look like a repeat. A
  // level that was only skipped so far still counts as a first time and scores.
  shell::LevelDoneDialog::levelDoneState = WasCompleted() ? DoneState::NthTime : DoneState::FirstTime;
  const auto games = services::GameServicesController::instance;
  if (!WasCompleted()) {
    const int total = Prefs::GetInt(kScoreKey) + GetPoints(GetTimeSpentOnLevel());
    // The total is stored even when there are no game services to send it to.
    Prefs::SetInt(kScoreKey, total);
    if (games) games->SendScoreToLeaderboard(total);
    if (games) games->LevelComplete();
  }
  SetLevelState(LevelState::Completed);
  // Asked after the new state is set, so that this level's completion is already in place.
  if (games && LevelOrder::instance && LevelOrder::instance->AreAllLevelsCompleted()) games->AllLevelsCompleted();
}

void SingleLevel::LevelSkipped() {
  ReportEnd();
  shell::LevelDoneDialog::levelDoneState = DoneState::Skipped;
  // Skipping during a replay leaves a completed level completed.
  if (levelState == LevelState::Active) SetLevelState(LevelState::Skipped);
}

void SingleLevel::ReportEnd() const {
  Log("Level: {}", StartedIndex());
  // Only an active level is a first time here, so completing a level that was skipped earlier is
  // NthTime for this dialog but FirstTime for LevelDoneDialog.
  meta::BattlepassLevelDoneDialog::levelDoneState =
      levelState == LevelState::Active ? DoneState::FirstTime : DoneState::NthTime;

  // A skip sends this report too, so isFistTimeCompleted says only that the level had not been
  // completed before. The index is reported from 1, while the earnings calls below take it from 0.
  EventLoggingController::LevelCompleted report{.levelName = levelName,
                                                .levelIndex = StartedIndex() + 1,
                                                .timespent = GetTimeSpentOnLevel(),
                                                .isFistTimeCompleted = !WasCompleted()};
  if (const auto economy = meta::EconomyManager::instance) AddWalletAndHelp(report, *economy);
  if (const auto earnings = services::UserEarningsController::instance) {
    report.ltv_total = earnings->getUserTotalEarningsInUsDollarsForLevelComplete(StartedIndex());
    report.ltv_adrevenue = earnings->getUserAdsEarningsInUsDollarsForLevelComplete(StartedIndex());
  }
  EventLoggingController::LogujFirebaseLevelCompleted(report);
}

}  // namespace room
