/*
 * Checks how a minigame is won, closed and enabled, and how its button hint guides the player
 * through a keypad. Every test starts from the same lock of four keys, whose colliders tell which
 * keys take touches at the moment.
 */
#include "room/minigame/mini_game_input_controller.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/touch_test.h"

namespace room {
namespace {

class MinigameTest : public TouchTest {
 protected:
  static MinigameController& Games() { return *MinigameController::instance; }
  /// The names of the keys that take touches.
  std::string Live() const {
    std::string names;
    // Key d starts disabled, so "abc" is the full set, and a d in the result would mean that the
    // hint enabled too much.
    for (const auto& key : lock->Children()) names += key->Get<Collider>()->IsEnabled() ? key->name : "";
    return names;
  }
  void TapKey(std::string_view name) {
    Tap(lock->Find(name)->Position());
    RunSeconds(0.2f);
  }

  Ref<Node> lock = Put("lock", {0, 0}, R"("MiniGameInputController": {},
      "MinigameObject": {"keypadButtonsHint": true,
                         "keypadButtons": {"hintButtons": ["b", "a", "b"], "disableButtons": ["c", "d"]}},
      "children": [{"name": "a", "at": [2, 0], "BoxCollider": {}}, {"name": "b", "at": [4, 0], "BoxCollider": {}},
                   {"name": "c", "at": [6, 0], "BoxCollider": {}}, {"name": "d", "BoxCollider": {"enabled": false}}])");
  // Taken from the lock, so it has to be declared after it.
  Ref<MinigameObject> game = lock->Get<MinigameObject>();
  // A reference to the running count, so it is current whenever it is read.
  const int& wins = Count(Events().completeMinigame);
};

TEST_F(MinigameTest, AWinIsReportedAtOnceAndClosesTheGameHalfASecondLater) {
  Games().Finish();
  EXPECT_EQ(wins, 0);
  Games().SetEndFinish(game);
  EXPECT_EQ(wins, 1);
  // The game closes between 0.45 and 0.55 seconds after the win.
  RunSeconds(0.45f);
  EXPECT_TRUE(Games().IsMiniGameActive());
  RunSeconds(0.1f);
  EXPECT_FALSE(Games().IsMiniGameActive());
}

TEST_F(MinigameTest, FinishingANamedGameLeavesItOpen) {
  Games().Finish(game);
  RunSeconds(1);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(Games().IsMiniGameActive());
}

TEST_F(MinigameTest, LateEnablingWaitsUntilTheGameShows) {
  game->isActive = false;
  lock->SetActive(false);
  game->EnableMiniGame();
  // Hidden, the game stays inactive however many ticks pass; the first run of ticks after it shows
  // activates it.
  RunTicks(3);
  EXPECT_FALSE(game->isActive);
  lock->SetActive(true);
  RunTicks();
  EXPECT_TRUE(game->isActive);
}

TEST_F(MinigameTest, TheButtonHintOffersOneKeyAtATimeAndThenGivesAllBack) {
  game->ShowHint();
  RunSeconds(0.2f);
  // The hint runs b, a, b. A tap on c does nothing, as only b is live; the right taps then lead to
  // a, to b and to the end, when a, b and c return. The last tap shows that the hint is over.
  for (const auto& [key, live] : {std::pair("c", "b"), {"b", "a"}, {"a", "b"}, {"b", "abc"}, {"a", "abc"}}) {
    TapKey(key);
    EXPECT_EQ(Live(), live) << key;
  }
}

TEST_F(MinigameTest, ClosingDuringTheButtonHintGivesTheKeysBack) {
  game->ShowHint();
  RunSeconds(0.2f);
  TapKey("b");
  // Only a is live at this point. Were the second call to take that for the normal state, b and c
  // would stay off after closing.
  game->ShowHint();
  lock->SetActive(false);
  lock->SetActive(true);
  TapKey("b");
  EXPECT_EQ(Live(), "abc");
}

}  // namespace
}  // namespace room
