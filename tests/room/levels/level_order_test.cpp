/*
 * Runs the level order from what is stored in the preferences to what is on screen. A small
 * catalogue offers four levels, and a test stores states and lists before Launch(), which builds
 * the scene that reads them. Levels are then ended, chosen, black-listed, reset or restored from a
 * save slot, and the play order, the holder's content, the last dialog and the stored values are
 * compared. Loads and dialogs come later than the call that causes them, so most helpers run the
 * clock on; Launch(0) leaves the first load unfinished on purpose.
 */
#include "room/levels/level_order.h"

#include <unistd.h>

#include "platform/content/content.h"
#include "platform/content/documents.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/save_load_controller.h"
#include "room/rules/rules_test.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/level_done_dialog.h"

namespace room {
namespace {

using enum SingleLevel::LevelState;
using shell::LevelDoneDialog;

/// A game of the levels A to D, each one node of its own name.
class LevelOrderTest : public RulesTest {
 protected:
  // Both documents must be there before Launch() builds a holder that loads from them.
  LevelOrderTest() {
    Json entries, items;
    for (int i = 0; i < 4; ++i) {
      const std::string name(1, 'A' + i);
      items.Push(Json::Object{{"name", name}});
      // Doubled braces are literal ones to fmt. For i = 1 the key is "rooms.json#1", the second
      // item of the document, with the label "B" beside the common one that the holder in Launch()
      // names.
      entries.Push(Json::Parse(fmt::format(
          R"({{"key": "rooms.json#{}", "kind": "Node", "labels": ["InteractableAssets", "{}"]}})", i, name)));
    }
    ProvideDocument("rooms.json", Json::Object{{"items", items}});
    ProvideDocument("catalogue.json", Json::Object{{"entries", entries}});
  }

  /// Stores the levels' states, from A on.
  static void Store(std::string_view states) {
    char level = 'A';
    // The words go to A, B and so on in turn: "Skipped Active" writes A and B and leaves C and D
    // without a stored state.
    for (const std::string& state : Split(states, ' '))
      Prefs::SetString(fmt::format("LevelStateVuzovIvadi{}", level++), state);
  }

  static void StoreList(const char* key, std::string_view letters) {
    LevelOrder::LevelsOrderList list;
    // Each letter becomes a name of its own, so "CXAC" stores four names, with the unknown X and
    // the double C. No letters store an empty list, which is not the same as no list.
    for (const char letter : letters) list.levelNames.push_back({letter});
    Prefs::SetString(key, ToJson(list));
  }

  void Launch(float seconds = 1) {
    // D is written first but has position 1, so the default order is A, B, C, D only if positions
    // are obeyed.
    Build(R"({"UIManager": {}, "EconomyManager": {}, "AndroidCloudSaveLoad": {}, "SaveLoadController": {}, "children": [
        {"name": "Room", "AddressablesHolder": "InteractableAssets"},
        {"name": "Loader", "LevelManager": {"holders": ["Room"]}},
        {"LevelOrder": {"levelManager": "Loader", "defaultLevels": [
          {"levelName": "D", "position": 1}, {"levelName": "A"}, {"levelName": "B"}, {"levelName": "C"}]}}]})");
    // Keeps just the newest dialog, and hears only those shown after the scene is built.
    shell::UIManager::instance->showDialog.Add([this](shell::DialogIDs id) { lastDialog = EnumName(id); });
    RunSeconds(seconds);
  }

  /// The play order, with the active level in brackets: "A[B]CD".
  std::string Order() {
    std::string text;
    for (const auto& level : order().finalLevels) {
      // Needs an active index within the list, so it must not be called after a test has set the
      // index beyond it.
      const bool active = level == order().finalLevels[order().activeLevelIndex];
      text += active ? '[' + level->levelName + ']' : level->levelName;
    }
    return text;
  }

  /// The names of all that is in the holder.
  static std::string OnScreen() {
    std::string names;
    // A level that was not unloaded shows up as an extra letter, so comparing with one letter also
    // proves that nothing else is left.
    for (const Ref<Node>& room : FindNode("Room")->Children()) names += room->name;
    return names;
  }

  /// Ends the level, and waits for its dialog.
  void End(const char* reaction = kFinishLevel) {
    ReactionController::instance->InvokeReaction(reaction);
    // The dialog comes a little over one second after the end, well within this wait.
    RunSeconds(5);
  }

  void CloseDoneDialog() {
    // Closing the dialog, not ending the level, is what brings the next level on screen.
    order().LevelCompletedDialogClosed();
    RunSeconds(1);
  }

  void Choose(int index) {
    order().SpawnLevelByIndex(index, false);
    RunSeconds(2);
  }

  LevelOrder& order() { return *LevelOrder::instance; }

  std::string lastDialog;
};

// Members that a case does not name stay empty.
struct OrderCase {
  std::string states, order, blackList, forbidden, expected;
};

class PlayOrderTest : public LevelOrderTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(PlayOrderTest, FollowsWhatIsStored) {
  const auto& [states, stored, blackList, forbidden, expected] = GetParam();
  Store(states);
  // An empty order means that none is stored, whereas the other two lists are stored even when
  // empty.
  if (!stored.empty()) StoreList("DefaultLevelOrder", stored);
  StoreList("DefaultLevelBlackList", blackList);
  StoreList("ForbiddenFromBlackListing", forbidden);
  Launch();
  EXPECT_EQ(Order(), expected);
  // The bracketed letter must also be the one on screen: in "B[C]AD" the bracket is at 1, and the
  // character at 2 is C.
  EXPECT_EQ(OnScreen(), expected.substr(expected.find('[') + 1, 1));
}

// In "CXAC" the unknown X and the second C are dropped and the missing B and D appended.
// Forbidding B leaves it in place though black-listed, and a black list of all levels has no
// effect. With mixed states, skipped B goes before active C and locked A after it, while completed
// D stays last. An unknown state does not keep B from being the first open level. When every level
// is finished the last is active, and a FinalSkipped on C still leads on to D.
INSTANTIATE_TEST_SUITE_P(
    , PlayOrderTest,
    testing::Values(OrderCase{.expected = "[A]BCD"}, OrderCase{.order = "CXAC", .expected = "[C]ABD"},
                    OrderCase{.blackList = "AB", .forbidden = "B", .expected = "[B]CD"},
                    OrderCase{.blackList = "ABCD", .expected = "[A]BCD"},
                    OrderCase{.states = "Locked Skipped Active Completed", .expected = "B[C]AD"},
                    OrderCase{.states = "Completed Nonsense", .expected = "A[B]CD"},
                    OrderCase{.states = "Completed Completed Skipped FinalFinished", .expected = "ABC[D]"},
                    OrderCase{.states = "Completed Completed FinalSkipped", .expected = "ABC[D]"}),
    [](const auto& test) { return std::to_string(test.index); });

TEST_F(LevelOrderTest, AMalformedListFallsBackAndNewLevelsAreStored) {
  // The object is never closed and holds a number. A stays in the order, so not even the readable
  // part of the list is used.
  Prefs::SetString("DefaultLevelBlackList", R"({"levelNames": ["A", 3])");
  StoreList("DefaultLevelOrder", "BA");
  Launch();
  // C and D were not in the stored order; they are appended and written back.
  EXPECT_EQ(Prefs::GetString("DefaultLevelOrder"), R"({"levelNames":["B","A","C","D"]})");
}

TEST_F(LevelOrderTest, ALevelBlackListedDuringItsLoadIsReplaced) {
  Launch(0);
  // Without a load still under way this would only repeat the case of a level in play.
  ASSERT_TRUE(LevelManager::instance->IsFillingHolders());
  StoreList("DefaultLevelBlackList", "AB");
  order().FetchLevelOrderCompleted();
  RunSeconds(1);
  EXPECT_EQ(Order() + OnScreen(), "[C]DC");
  // Heard once: the load of A, given up halfway, does not report itself as loaded.
  EXPECT_EQ(Heard(), "Level Loaded");
}

TEST_F(LevelOrderTest, ALevelBlackListedInPlayIsReplacedEvenWhenNoneFollows) {
  Launch();
  End();
  // B is on screen from here on, and the black list takes it away. Only A is left, so it is active
  // and loaded again although completed.
  CloseDoneDialog();
  StoreList("DefaultLevelBlackList", "ABCD");  // A is protected, as the first one loaded
  order().FetchLevelOrderCompleted();
  RunSeconds(1);
  EXPECT_EQ(Order() + OnScreen(), "[A]A");
}

TEST_F(LevelOrderTest, AFinishIsStoredAtOnceAndTheNextLevelLoadsAfterItsDialog) {
  Launch();
  // A simulated finish does not count.
  ReactionController::instance->InvokeReaction(kFinishLevel, CompletionType::Simulation);
  EXPECT_EQ(Order(), "[A]BCD");
  ReactionController::instance->InvokeReaction(kFinishLevel);
  // Comes while the finish is being handled and must change nothing: A stays Completed rather than
  // Skipped, and B is not skipped in its place.
  ReactionController::instance->InvokeReaction(kLevelSkipped);
  EXPECT_EQ(Prefs::GetString("LevelStateVuzovIvadiA") + Prefs::GetString("LevelStateVuzovIvadiB"), "CompletedActive");
  EXPECT_EQ(Prefs::GetInt("previousScore"), 100);
  // The dialog is due between 1 and 1.2 seconds after the end. State and score were stored before
  // it, while A remains on screen until it is closed.
  RunSeconds(1);
  EXPECT_EQ(lastDialog, "");
  RunSeconds(0.2f);
  EXPECT_EQ(lastDialog + OnScreen(), "LevelDoneBattlePassA");
  CloseDoneDialog();
  EXPECT_EQ(Order() + OnScreen(), "A[B]CDB");

  Constants::battlePassEnabled = false;
  End(kLevelSkipped);
  // The order has moved on to C before the dialog is closed.
  EXPECT_EQ(lastDialog + Order(), "LevelDoneAB[C]D");
  EXPECT_EQ(order().GetLevelState(1), Skipped);
}

TEST_F(LevelOrderTest, TheLastLevelPaysOnlyOnce) {
  Store("Completed Completed Completed Active");
  Launch();
  order().ActiveLevelStarted();
  End();
  CloseDoneDialog();
  EXPECT_EQ(lastDialog, "AllLevelsCompletedDialog");
  EXPECT_TRUE(*LevelOrder::allLevelsFinished);

  // Whether a replay is skipped or finished, the level keeps FinalFinished.
  for (const char* end : {kLevelSkipped, kFinishLevel}) {
    order().LoadFinalLevelAgain();
    RunSeconds(2);
    End(end);
    EXPECT_EQ(order().GetLevelState(3), FinalFinished);
  }
  EXPECT_EQ(*LevelDoneDialog::levelDoneState, LevelDoneDialog::LevelDoneState::NthTime);
  // Read after all three endings, so a replay that paid again would show here.
  EXPECT_EQ(Prefs::GetInt("previousScore"), 120);
}

TEST_F(LevelOrderTest, TheIntroWaitsForTheCastAndOnlyTheLastLevelsReplayGoesWithout) {
  Launch();
  order().LoadFinalLevelAgain();
  RunSeconds(2);
  // The replay of the last level goes without the intro; after a reset that must not carry over to
  // the next levels.
  order().ResetProgress();
  RunSeconds(1);
  End();
  CloseDoneDialog();
  LevelManager::instance->holdersLoaded = 3;  // as in a game with all its holders
  RunSeconds(1);
  EXPECT_NE(lastDialog, "Cinematic");
  // The intro starts only once this node is there, though the holders were full a second before.
  Build(R"({"Kx_GamePlayHelper": {}})");
  RunSeconds(1);
  EXPECT_EQ(lastDialog, "Cinematic");
}

TEST_F(LevelOrderTest, AReplayLeavesTheActiveLevelWhereItIs) {
  Store("Skipped Completed Active");
  Launch();
  Choose(0);
  End();
  // Finishing a skipped level on replay raises it to Completed, yet C remains active and returns
  // after the dialog.
  EXPECT_EQ(order().GetLevelState(0), Completed);
  CloseDoneDialog();
  EXPECT_EQ(lastDialog + Order() + OnScreen(), "ChooseLevelAB[C]DC");
}

TEST_F(LevelOrderTest, ChoosingTheActiveLevelLoadsItOnlyIfAnotherIsOnScreen) {
  Store("Completed Active");
  Launch();
  // Empties the record, so that the next call shows only what Choose(1) caused: nothing, as B is
  // already on screen.
  Heard();
  Choose(1);
  EXPECT_EQ(Heard(), "");
  Choose(0);
  Choose(1);
  EXPECT_EQ(OnScreen(), "B");
}

TEST_F(LevelOrderTest, AFailedLoadIsRetriedUnlessAnotherReplacesIt) {
  Content::SetFailing(true);
  Launch();
  EXPECT_EQ(lastDialog, "NoInternetLevelDialog");
  Content::SetFailing(false);
  // The retry comes between 3.5 and 5 seconds after loading works again, not at once.
  RunSeconds(3.5f);
  EXPECT_EQ(OnScreen(), "");
  RunSeconds(1.5f);
  EXPECT_EQ(OnScreen() + Heard(), "ALevel Loaded");

  Content::SetFailing(true);
  Choose(1);
  Content::SetFailing(false);
  // The retry of B is still pending here. Ten seconds are ample for it to fire, so a lone C,
  // loaded once, proves that it was dropped.
  Choose(2);
  RunSeconds(10);
  EXPECT_EQ(OnScreen() + Heard(), "CLevel Loaded");
}

TEST_F(LevelOrderTest, TheWallStandsWhenAtMostOneOfSeveralLockedLevelsIsThere) {
  using enum SingleLevel::DownloadState;
  Launch();
  // B, C and D are locked. With D missing two are there, so no wall; with C missing too only B is
  // left, and the wall stands. Cut to two levels, B is the only locked one, which is not several.
  order().finalLevels[3]->downloadState = NotDownloaded;
  EXPECT_FALSE(order().IsWallHit());
  order().finalLevels[2]->downloadState = NotButShouldBeDownloaded;
  EXPECT_TRUE(order().IsWallHit());
  order().finalLevels.resize(2);
  EXPECT_FALSE(order().IsWallHit());
}

TEST_F(LevelOrderTest, PointsFallWithTimeAndRiseWithTheIndex) {
  Launch();
  SingleLevel level;
  // Where least and most are equal one value is expected; at index 0, 35 seconds may give anything
  // from 50 to 59.
  const struct {
    int index;
    float seconds;
    int least, most;
  } cases[] = {{149, 5, 1000, 1000}, {0, 5, 100, 100},     {0, 35, 50, 59},    {0, 60, 10, 10},
               {0, 61, 0, 0},        {148, 5, 2800, 2800}, {38, 205, 275, 284}};
  for (const auto& [index, seconds, least, most] : cases) {
    // GetPoints() goes by the order's active index, so a blank level will do. The indices lie far
    // beyond the four levels.
    order().activeLevelIndex = index;
    EXPECT_THAT(level.GetPoints(seconds), testing::AllOf(testing::Ge(least), testing::Le(most))) << index;
  }
}

TEST_F(LevelOrderTest, AResetStartsOver) {
  Store("Completed Completed Active");
  Launch();
  // Set by hand, so that the reset has a finished game to clear.
  LevelOrder::allLevelsFinished = true;
  order().SetLevelsActiveGamePlay();
  order().ResetProgress();
  EXPECT_FALSE(*LevelOrder::allLevelsFinished);
  RunSeconds(1);
  EXPECT_EQ(Order() + OnScreen(), "[A]BCDA");
}

class SaveSlotTest : public LevelOrderTest {
 protected:
  SaveSlotTest() {
    // Opened before Launch(), and closed again before the folder is deleted. The folder member is
    // initialized before this body runs.
    DataDirectory::Open(folder);
    Store("Skipped Active");
    Launch();
  }
  ~SaveSlotTest() override {
    DataDirectory::Close();
    std::filesystem::remove_all(folder);
  }

  SaveLoadController& slots() { return *SaveLoadController::instance; }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path folder = testing::TempDir() + fmt::format("latchkey-slots-{}", getpid());
};

TEST_F(SaveSlotTest, ASlotBringsProgressBack) {
  Prefs::SetString("SoundOn", "sss");
  ASSERT_TRUE(slots().SaveGameToFileSlot(2, false));
  EXPECT_TRUE(std::filesystem::exists(folder / "playerInfo2.dat"));
  // From here everything differs from the saved state: B is completed, A is replayed and on
  // screen, one setting is gone and another is new.
  order().ActiveLevelStarted();
  End();
  CloseDoneDialog();
  Choose(0);
  Prefs::Delete("SoundOn");
  Prefs::SetString("MusicOn", "sss");

  LevelOrder::allLevelsFinished = true;
  ASSERT_TRUE(slots().SetCustomSaveFromFile(2, false));
  EXPECT_FALSE(*LevelOrder::allLevelsFinished);
  RunSeconds(2);
  EXPECT_EQ(Order() + OnScreen(), "A[B]CDB");
  // The restored B counts as started too, although A was the last one chosen.
  EXPECT_TRUE(order().isActiveLevelPlaying && order().startedLevelIndex == 1);
  // A snapshot also brings back absence: MusicOn, not set when saving, is removed.
  EXPECT_TRUE(Prefs::Has("SoundOn") && !Prefs::Has("MusicOn"));
}

TEST_F(SaveSlotTest, OnlyAWholeSnapshotIsApplied) {
  // Takes a genuine snapshot and changes one member, so a refusal can only be due to that. The
  // states differ from the current ones, which would betray a partial application.
  const auto with = [&](const char* member, Json value) {
    Json snapshot = Json::Parse(slots().GetCustomSaveData());
    snapshot.Set("levelsState", Json::Array{"Completed", "Completed", "Unheard of", "Locked"});
    return snapshot.Set(member, value), snapshot.Dump();
  };
  // Nothing was ever saved in slot 7.
  EXPECT_FALSE(slots().SetCustomSaveFromFile(7, false));
  // In turn: no members, bytes that are no JSON, a level number beyond the four levels, a null, a
  // wrong type, and an inventory that is itself broken JSON.
  for (const std::string& bytes : {std::string("{}"), std::string("\xff\x01"), with("levelNumber", 9),
                                   with("soundOn", Json()), with("musicOn", "yes"), with("inventoryJson", "{")}) {
    EXPECT_FALSE(slots().SetCustomSaveFromBytes(bytes)) << bytes;
  }
  // The spoiled snapshots had Completed for A, so Skipped means that none was applied even in
  // part.
  EXPECT_EQ(order().GetLevelState(0), Skipped);

  // It names no active level, so the first locked one is.
  EXPECT_TRUE(slots().SetCustomSaveFromBytes(with("deviceId", "Other")));
  RunSeconds(1);
  // C's unknown state counts as locked, and another device's id is no reason to refuse.
  EXPECT_EQ(Order() + OnScreen(), "AB[C]DC");
}

}  // namespace
}  // namespace room
