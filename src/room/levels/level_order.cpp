/*
 * Decides which levels exist for the player, in what order, and which one is played. The authored
 * levels are first reduced by a stored blacklist and arranged by a stored order, giving
 * defaultLevels. GenerateLevels then loads each state and groups the same shared records into
 * finalLevels, into which activeLevelIndex points, so that index has to be renewed whenever the
 * list is rebuilt. If the level in play has just been blacklisted, control passes through
 * LevelManager, which finishes the holder it is filling before the next level is spawned.
 */
#include "room/levels/level_order.h"

#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "room/reactions/reaction_controller.h"
#include "services/downloads/asset_management_controller.h"
#include "shell/screens/choose_level_dialog.h"
#include "shell/screens/loading_panel.h"
#include "shell/screens/main_menu_screen.h"

namespace room {
namespace {

using services::AssetManagementController;
using Levels = List<Shared<SingleLevel>>;
using Names = List<std::string>;
using enum SingleLevel::LevelState;

// Applies only while no readable blacklist is stored. A stored list without names replaces it and
// blocks nothing.
const Names kDefaultBlackList = {"Location_26_01"};

std::string ListText(Names names) { return ToJson(LevelOrder::LevelsOrderList{std::move(names)}); }

/// What is absent or malformed gives `fallback`.
Names StoredList(const char* key, Names fallback) {
  // The fallback is put in first and the stored text written over it, so text that cannot be read
  // leaves it standing.
  LevelOrder::LevelsOrderList list{std::move(fallback)};
  if (Prefs::Has(key)) OverwriteFromJson(list, Prefs::GetString(key));
  return list.levelNames;
}

Names NamesOf(const Levels& levels) {
  Names names;
  for (const auto& level : levels) names.push_back(level->levelName);
  return names;
}

auto InState(auto... states) {
  return [=](const Shared<SingleLevel>& level) { return ((level->levelState == states) || ...); };
}

// The test refers to the list and does not copy it, so the list must outlive every use of the
// test.
auto OnList(const Names& names) {
  return [&](const Shared<SingleLevel>& level) { return names.Contains(level->levelName); };
}

// Wraps around at both ends. Adding the count keeps the sum from going negative: of 5 levels, a
// step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 10 % 5 =
// 0. A level not in the list gives null, which also keeps an empty list from dividing by zero.
Shared<SingleLevel> Neighbour(const Levels& levels, const Shared<SingleLevel>& level, int step) {
  const int index = levels.IndexOf(level);
  return index < 0 ? nullptr : levels[(index + step + levels.Count()) % levels.Count()];
}

}  // namespace

REGISTER(LevelOrder::LevelsOrderList) { FIELDS(levelNames); }

REGISTER(LevelOrder) {
  type.Field<&LevelOrder::authoredLevels>("defaultLevels");
  FIELDS(levelManager, unlockAllLevels, loadFromScene, levelText, cameraAnimator, playSectionAnimator);
  OPERATIONS(ActiveLevelStarted, AnimateCameraToLevel, SpawnLevelByIndex, NextLevel, PreviousLevel, ForceRestartLevel,
             RestartLevel, LoadFinalLevelAgain, WaitAndFinishLevel, ExitNotFinishedLevel, ResetLevelAndGoToMainMenu,
             ResetLevelProgress, LockAllLevelsAfterFirst, UnLockAllLevels, UnLockFirstNLevels, GenerateLevelIndexes);
  // The stored order and both stored lists refer to levels by name alone, so two levels of one
  // name could not be told apart.
  type.Require("it needs levels, each with a name of its own", [](const LevelOrder& order) {
    if (!order.authoredLevels) return false;
    const Names names = NamesOf(*order.authoredLevels);
    return std::set(names.begin(), names.end()).size() == names.size();
  });
  // Sorts a copy and leaves the authored list as it is. The name settles equal positions, so the
  // order does not depend on how the levels were entered.
  type.AfterLoad([](LevelOrder& order) {
    order.defaultLevels = *order.authoredLevels;
    std::ranges::sort(order.defaultLevels, {},
                      [](const auto& level) { return std::tie(level->position, level->levelName); });
  });
}

void LevelOrder::Start() {
  SortLevelsByOrder(true);
  ReactionController::instance->hint.Add(this, &LevelOrder::LevelFinishedReaction);
}

void LevelOrder::SortLevelsByOrder(bool loadLevelAfterGenerate) {
  Names blackList = StoredList(Constants::defaultLevelBlackList, kDefaultBlackList);
  const Names forbidden = StoredList(Constants::forbiddenFromBlackListing, {});
  // A level that has been loaded before is on the forbidden list, and that outweighs the
  // blacklist.
  blackList.RemoveIf([&](const std::string& name) { return forbidden.Contains(name); });
  // A blacklist that would remove every level is ignored as a whole, so that there is still
  // something to play.
  if (defaultLevels.All(OnList(blackList))) blackList.clear();

  Reshape(blackList);
  if (levelManager->singleLevel && OnList(blackList)(levelManager->singleLevel)) {
    LeaveBlackListedLevel(blackList, loadLevelAfterGenerate);
  } else {
    GenerateLevels(loadLevelAfterGenerate);
  }
}

// Puts defaultLevels in the stored order without the blacklisted levels. With A, B and C present
// and "A, C" stored, A and C are placed first, B is left over and goes to the end, and "A, C, B"
// is stored for the next time.
void LevelOrder::Reshape(const Names& blackList) {
  const Names order = StoredList(Constants::defaultLevelOrderVersion, NamesOf(defaultLevels));
  Levels unplaced = std::exchange(defaultLevels, {});
  unplaced.RemoveIf(OnList(blackList));
  for (const std::string& name : order) {
    const int index = NamesOf(unplaced).IndexOf(name);
    // A stored name with no level left to place is skipped; that covers removed and blacklisted
    // levels as well as a name listed twice.
    if (index < 0) continue;
    defaultLevels.push_back(unplaced[index]);
    unplaced.RemoveAt(index);
  }
  // The order is written back only when levels were added to it, so an order that already covers
  // them all stays as stored.
  if (unplaced.empty()) return;
  std::ranges::copy(unplaced, back_inserter(defaultLevels));
  Prefs::SetString(Constants::defaultLevelOrderVersion, GetDefaultLevelOrder());
}

// finalLevels is still the list from before the blacklist here, so the active index moves forward
// in it to the first level that may stay. If none is left, the list is rebuilt and a level chosen
// from that.
void LevelOrder::LeaveBlackListedLevel(const Names& blackList, bool loadLevelAfterGenerate) {
  temploadLevelAfterGenerate = loadLevelAfterGenerate;
  while (finalLevels.HasIndex(activeLevelIndex) && OnList(blackList)(finalLevels[activeLevelIndex])) ++activeLevelIndex;
  if (finalLevels.HasIndex(activeLevelIndex)) {
    finalLevels[activeLevelIndex]->SetLevelActiveIfNotPassed();
  } else {
    GenerateLevels(false);
    EnsureActiveLevel();
  }

  // A holder being filled cannot be dropped midway: the loading routine ends it and then calls
  // SpawnLevelFromStopped itself. The wish to load is stored above because that call carries no
  // argument.
  if (levelManager->IsFillingHolders()) {
    levelManager->StopLoadingLevel();
  } else {
    SpawnLevelFromStopped();
  }
}

void LevelOrder::SpawnLevelFromStopped() {
  // Spawned before the rebuild, while activeLevelIndex still belongs to the list it was counted
  // in. If B is blacklisted in A, B, C, the index of C is 2 now and 1 once the rebuilt list is A,
  // C.
  SpawnActiveLevel();
  GenerateLevels(temploadLevelAfterGenerate);
  startedLevelIndex = activeLevelIndex;
  isActiveLevelPlaying = true;
}

// Rebuilds finalLevels as passed levels, then the active one, then former final ones, then locked
// ones. Since states are loaded again first, changes not yet saved must be saved before calling
// this.
void LevelOrder::GenerateLevels(bool loadLevelAfterGenerate) {
  bool pastActive = false;
  for (const auto& level : defaultLevels) {
    level->LoadLevelState();
    level->LoadDownloadState();
    if (unlockAllLevels) level->levelState = Completed;
    // At most one level stays active: everything behind it is locked, so Completed, Active,
    // Completed becomes Completed, Active, Locked. The flag is updated after this line so that the
    // active level does not lock itself.
    if (pastActive) level->SetLevelState(Locked);
    pastActive = pastActive || level->levelState == Active;
  }

  finalLevels.clear();
  foundActive = false;
  std::ranges::copy_if(defaultLevels, back_inserter(finalLevels), InState(Completed, Skipped));
  if (const auto* active = defaultLevels.Find(InState(Active))) AppendActive(*active);
  AppendFinalLevels();
  std::ranges::copy_if(defaultLevels, back_inserter(finalLevels), InState(Locked));
  if (loadLevelAfterGenerate) ContinueLoading();
}

void LevelOrder::AppendActive(const Shared<SingleLevel>& level) {
  foundActive = true;
  activeLevelIndex = finalLevels.Count();
  finalLevels.push_back(level);
}

// A final state holds only for the last level. If the fifth of five is FinalFinished it becomes
// the active one; once a sixth is added, the fifth turns into Completed and EnsureActiveLevel can
// open the sixth.
void LevelOrder::AppendFinalLevels() {
  for (const auto& level : defaultLevels) {
    if (!InState(FinalFinished, FinalSkipped)(level)) continue;
    if (level == defaultLevels.back()) return AppendActive(level);
    // Levels were added behind it.
    level->SetLevelState(level->levelState == FinalFinished ? Completed : Skipped);
    finalLevels.push_back(level);
  }
}

// Does nothing if the rebuild found an active level. Otherwise the first locked level is opened;
// with none locked, the index goes to the first level if all are unlocked, else to the last.
void LevelOrder::EnsureActiveLevel() {
  if (std::exchange(foundActive, true)) return;
  activeLevelIndex = finalLevels.FindIndex(InState(Locked));
  if (activeLevelIndex >= 0) return finalLevels[activeLevelIndex]->SetLevelActive();
  activeLevelIndex = unlockAllLevels ? 0 : finalLevels.Count() - 1;
}

void LevelOrder::ContinueLoading() {
  // Checked before choosing a level, since an empty list would give the index -1.
  if (finalLevels.empty()) return LogError("There is no level to load");
  EnsureActiveLevel();
  if (loadFromScene) {
    LoadLevelFromScene();
  } else {
    SpawnActiveLevel();
  }
  if (const auto downloads = AssetManagementController::instance) downloads->LevelsLoaded(true);
}

// LevelManager calls this at every level start, but only the first call does the work.
void LevelOrder::LevelLoaded() {
  if (std::exchange(checkedAddressablesLevels, true)) return;
  ForbidLevelFromBlacklisting();
  LogError("INTERNET TEST : LEVEL LOADED -> StartCheckAllLevelsDownloadState");
  StartCheckAllLevelsDownloadState();
}

// Protects a level that has proved loadable: SortLevelsByOrder takes it off any later blacklist.
void LevelOrder::ForbidLevelFromBlacklisting() {
  Names names = StoredList(Constants::forbiddenFromBlackListing, {});
  names.push_back(levelManager->singleLevel->levelName);
  Prefs::SetString(Constants::forbiddenFromBlackListing, ListText(names));
}

std::string LevelOrder::GetDefaultLevelOrder() const { return ListText(NamesOf(defaultLevels)); }
std::string LevelOrder::GetDefaultBlackList() { return ListText(kDefaultBlackList); }
std::string LevelOrder::GetEmptyBlackList() { return ListText({}); }

// An index outside the list reads as locked, so callers may ask about a neighbour without checking
// the range.
SingleLevel::LevelState LevelOrder::GetLevelState(int levelIndex) const {
  return finalLevels.HasIndex(levelIndex) ? finalLevels[levelIndex]->levelState : Locked;
}

bool LevelOrder::AreAllLevelsCompleted() const { return defaultLevels.All(InState(Completed)); }
// Skipped levels count here, while AreAllLevelsCompleted is false as soon as one level was
// skipped.
int LevelOrder::CountCompletedLevels() const { return defaultLevels.CountIf(InState(Completed, Skipped)); }

Shared<SingleLevel> LevelOrder::GetNextDefaultSingleLevel(const Shared<SingleLevel>& current) const {
  return Neighbour(defaultLevels, current, 1);
}

Shared<SingleLevel> LevelOrder::GetPreviousDefaultSingleLevel(const Shared<SingleLevel>& current) const {
  return Neighbour(defaultLevels, current, -1);
}

void LevelOrder::StartCheckAllLevelsDownloadState() {
  // Ends a check still running, so that two never go through the levels side by side.
  downloadCheck.Stop();
  if (AssetManagementController::instance) downloadCheck = StartRoutine(CheckAllLevelsDownloadState());
}

Routine LevelOrder::CheckAllLevelsDownloadState() {
  // Goes over a copy, because SortLevelsByOrder may rearrange defaultLevels while the routine
  // waits.
  for (const auto& level : Levels(defaultLevels)) {
    co_await AssetManagementController::instance->CheckLevelDownloadState(level, Content::Match::Any);
  }
  AssetManagementController::instance->LevelsLoaded(true);
}

// True when at most one locked level is on the device and others are locked too. With 5 locked and
// 1 available it is hit; with 2 available it is not; with 1 locked it depends on whether that one
// is there. With none locked, 0 < 0 is false.
bool LevelOrder::IsWallHit() const {
  using enum SingleLevel::DownloadState;
  const int locked = finalLevels.CountIf(InState(Locked));
  Levels available = finalLevels;
  available.RemoveIf([](const auto& level) {
    return level->levelState != Locked || (level->downloadState != Downloaded && level->downloadState != InBuild);
  });

  const bool hit = available.Count() <= 1 && available.Count() < locked;
  std::string verdict = "FALSE";
  if (locked == 0) {
    verdict += " -> LOCKED LEVELS COUNT == 0";
  } else if (available.Count() > 1) {
    verdict += fmt::format(" -> AVAILABLE LEVELS > 1 numberOfAvailableLevels : {} and the levels are : {}, ",
                           available.Count(), Join(NamesOf(available), ", "));
  } else if (hit) {
    verdict =
        fmt::format("TRUE -> AVAILABLE LEVELS < LOCKED LEVELS | numberOfAvailableLevels : {} numberOfLockedLevels : {}",
                    available.Count(), locked);
  }
  LogError("INTERNET TEST : IS WALL HIT : {}", verdict);
  return hit;
}

void LevelOrder::SetLevelsActiveGamePlay() {
  Log("SetLevelsActiveGamePlay");
  LockAllLevelsAfterFirst();
  for (const auto& level : defaultLevels) level->ClearLevelsState();
  unlockAllLevels = loadFromScene = false;
}

void LevelOrder::ResetProgress() {
  activeLevelIndex = startedLevelIndex = 0;
  allLevelsFinished = false;
  SortLevelsByOrder(true);
  if (const auto panel = shell::LoadingPanel::instance) panel->playIntro = true;
}

void LevelOrder::ResetLevelProgress() {
  LockAllLevelsAfterFirst();
  // Saved before the rebuild below, which begins by loading the stored states and would otherwise
  // bring the old progress back.
  for (const auto& level : defaultLevels) level->SaveLevelState();
  allLevelsFinished = false;
  GenerateLevels(true);
  if (const auto menu = shell::MainMenuScreen::instance) menu->RefreshLevelNameLoad();
  if (const auto select = shell::ChooseLevelDialog::instance) select->UserResetLevels();
}

// Changes the states in memory only; storing them is up to the caller.
void LevelOrder::LockAllLevelsAfterFirst() {
  for (const auto& level : defaultLevels) level->levelState = level == defaultLevels.front() ? Active : Locked;
}

// Leaves the last two levels as they are: of 10, the first 8 are completed. With two levels or
// fewer the count is not positive and nothing changes.
void LevelOrder::UnLockAllLevels() { CompleteFirstLevels(defaultLevels.Count() - 2); }
void LevelOrder::UnLockFirstNLevels() { CompleteFirstLevels(Constants::levelLimitToUnlock); }

void LevelOrder::CompleteFirstLevels(int count) {
  for (int i = 0; i < std::min(count, defaultLevels.Count()); ++i) defaultLevels[i]->levelState = Completed;
}

// Numbers follow the place in finalLevels, not the authored position, so the first entry shows
// "1". The records are shared, and LoadingFinished displays this text.
void LevelOrder::GenerateLevelIndexes() {
  for (int i = 0; i < finalLevels.Count(); ++i) finalLevels[i]->levelTextName = std::to_string(i + 1);
}

}  // namespace room
