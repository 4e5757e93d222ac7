// Choosing levels, and checking their rules against their content.
#include "guidance/tutorial/tutorial_state.h"
#include "level_content.h"
#include "platform/content/content.h"
#include "platform/content/documents.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/interactables/interactable_collection.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/levels/level_order.h"
#include "room/zoom/zoom_zone_click_object.h"
#include "session.h"
#include "shell/dialogs/ui_manager.h"

namespace drive {
namespace {

using namespace room;
using Levels = List<Shared<SingleLevel>>;

// Starts the game in a chosen level and checks that the names in the levels' rules are carried by
// objects in their rooms. Names given to `levels` or `level` wait in chosenLevels until a launch
// makes a new LevelOrder, whose list the tick hook then replaces. `level` depends on that: it
// launches, runs a tick, stores the progress and waits for the load. The check on rules stands
// apart, gathering each level's names before it compares them.
constexpr const char* kGameScene = "scenes/game.json";
constexpr std::string_view kBoardPrefix = "Board_";
constexpr double kLongestLoad = 30;

List<std::string> chosenLevels;  // in place of the game's own, at every launch
// The order that was last refilled. A different instance tells the tick hook that there is a new
// order to fill.
Ref<LevelOrder> prepared;

/// One of the game's levels, a puzzle's bare room, or a "level" or one of the "levels" in the tests' content.
Shared<SingleLevel> LevelNamed(const std::string& name, const Levels& levels = GameLevels()) {
  // The levels passed in come first, so one of them wins over a test level of the same name.
  for (const auto& level : levels) {
    if (level->levelName == name) return level;
  }
  if (name.starts_with(kBoardPrefix)) {
    // "Board_pipes" loads the record "level" from tests/boards/pipes.json.
    return LoadRecord<SingleLevel>(fmt::format("tests/boards/{}.json#level", name.substr(kBoardPrefix.size())));
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(ContentDirectory() / "tests")) {
    if (file.path().extension() != ".json") continue;
    // Document and LoadRecord are given paths relative to the content directory, while the
    // iterator yields full ones.
    const std::string path = file.path().lexically_relative(ContentDirectory());
    if (Document(path)["level"]["levelName"] == Json(name)) return LoadRecord<SingleLevel>(path + "#level");
    const Json& several = Document(path)["levels"];
    // A file with one level is matched by its levelName, but one among several by its recordId,
    // which is also what the load asks for after the "#".
    const auto isNamed = [&](const Json& level) { return level["recordId"] == Json(name); };
    if (several.IsArray() && std::ranges::any_of(several.Items(), isNamed))
      return LoadRecord<SingleLevel>(path + "#" + name);
  }
  Fail("there is no level called {}", name);
}

/// Stores the progress of a player who has just reached that level.
void Reach(const Levels& levels, const Shared<SingleLevel>& reached) {
  using enum SingleLevel::LevelState;
  const int active = levels.IndexOf(reached);
  // With the reached level at index 2 of four, 0 and 1 become Completed, 2 Active and 3 Locked.
  for (int i = 0; i < levels.Count(); ++i)
    levels[i]->SetLevelState(i < active ? Completed : i == active ? Active : Locked);
  Prefs::Delete("first_loading");  // so that the load leads into the level, not to the menu
  Prefs::Delete(Constants::defaultLevelOrderVersion);
  Prefs::SetString(Constants::forbiddenFromBlackListing, ToJson(LevelOrder::LevelsOrderList{{reached->levelName}}));
}

/// The names that a level's objects carry.
struct Carried {
  // Two zone ids count as known from the start, so a task with either passes though no object
  // carries it.
  std::set<std::string> ruleNames, zoneIds{"", "default"};

  // Adds to what earlier trees gave, so it can be called once for each tree of a level. Inactive
  // objects count too, since a rule may name a thing that is hidden at first.
  void Add(const Node& root) {
    for (const auto& thing : root.GetAllInChildren<InteractableCollection>(Search::IncludeInactive)) {
      ruleNames.insert(thing->interactableName);
    }
    for (const auto& slot : root.GetAllInChildren<InventoryObjectCollection>(Search::IncludeInactive)) {
      ruleNames.insert(slot->interactableName);
    }
    for (const auto& zone : root.GetAllInChildren<ZoomZoneClickObject>(Search::IncludeInactive)) {
      zoneIds.insert(zone->zoomZoneId);
    }
  }
};

void CheckNames(const SingleLevel& level, const Carried& carried, std::vector<std::string>& problems) {
  // Notes a problem and goes on, so one run tells of all missing names; a name that is missing in
  // several places is told for each.
  const auto check = [&](const std::set<std::string>& known, std::string_view kind, const std::string& name) {
    if (known.contains(name)) return;
    problems.push_back(fmt::format("{}: no object carries the {} \"{}\"", level.levelName, kind, name));
  };
  const auto checkConditions = [&](const List<TaskCondition>& conditions) {
    for (const TaskCondition& condition : conditions) {
      for (const std::string& name : condition.interactableNames) check(carried.ruleNames, "rule name", name);
    }
  };
  for (const std::string& zone : level.zoomZoneNames) check(carried.zoneIds, "zone id", zone);
  for (const auto& collection : level.taskCollection) {
    checkConditions(collection->nonFlowConditions);
    for (const SingleTask& task : collection->tasks) {
      check(carried.zoneIds, "zone id", task.zoomZone);
      checkConditions(task.conditions);
    }
  }
}

}  // namespace

// A scene comes at the end of a tick and starts in the next, so the order has not yet been built.
AFTER_TICK() {
  // Nothing to do if the game keeps its own levels, if no order exists yet, or if this one is
  // already filled.
  if (chosenLevels.empty() || !LevelOrder::instance || LevelOrder::instance == prepared) return;
  prepared = LevelOrder::instance;
  prepared->defaultLevels.clear();
  for (const std::string& name : chosenLevels) prepared->defaultLevels.push_back(LevelNamed(name));
}

// The old choice is dropped first, so lists do not add up over several calls. Without names the
// list stays empty, and the next launch leaves the game's own levels alone.
COMMAND("levels", "NAME...", "from the next launch on the game has just these levels, which may be test rooms") {
  chosenLevels.clear();
  while (!args.Empty()) chosenLevels.push_back(args.Word());
}

COMMAND(
    "level", "NAME [VARIANT]",
    "launches as a player who has just reached that level, and cuts its intro; past the tutorial, or in that variant") {
  const std::string name = args.Word();
  session.Launch(kGameScene);
  const Levels levels = GameLevels();
  const Shared<SingleLevel> level = LevelNamed(name, levels);
  // A name already chosen keeps the whole list. Otherwise a level of the game clears the list, and
  // a test room becomes its only entry.
  if (!chosenLevels.Contains(name))
    chosenLevels = levels.Contains(level) ? List<std::string>() : List<std::string>{name};
  // This tick lets the hook fill the new order from chosenLevels. Reach needs that done, as it
  // looks the level up in the order's list and sets the state of each entry.
  session.Tick();
  Reach(LevelOrder::instance->defaultLevels, level);
  Prefs::SetString(guidance::kTutorialExplained, "asd");
  session.Run("tutorial " + (args.Empty() ? "done" : args.Word()));
  // Both parts are needed: the right level must be set, and its load must be over. The menu is
  // closed and the intro cut only after that.
  session.WaitUntil(kLongestLoad, [&] {
    return Finding{LevelManager::instance->singleLevel == level && !*LevelManager::isCurrentlyLoadingLevel,
                   "the level has not loaded"};
  });
  shell::CloseDialog(shell::DialogIDs::MainMenu);
  shell::UIManager::instance->CutIntroGoToLevel();
}

CONDITION("level", "COMPARISON", "the name of the level that is loaded; \"\" during a load") {
  const auto loader = LevelManager::instance;
  // The loading flag is tested as well, so a level that is set while the load still runs does not
  // count.
  const bool loaded = loader && loader->singleLevel && !*LevelManager::isCurrentlyLoadingLevel;
  return Compare("the level", loaded ? loader->singleLevel->levelName : "", args);
}

CONDITION("room-download", "", "the room being loaded waits for its download") {
  const auto loader = LevelManager::instance;
  return {loader && loader->IsDownloading(), "no download of the room is under way"};
}

CONTENT_CHECK("rules") {
  for (const auto& level : GameLevels()) {
    // A new set for each level, so a name carried only in another level's room does not hide a
    // missing one. Names are compared after the trees have been gone through, because a rule may
    // name an object from any of them.
    Carried carried;
    InspectTrees(session, *level, [&](Node& root) { carried.Add(root); });
    CheckNames(*level, carried, problems);
  }
}

}  // namespace drive
