/*
 * Drives keypad and password locks by touches, bindings and skips in a small built scene, and
 * checks the digits shown, the reactions raised and the wins counted. A shared fixture puts one
 * lock at a time in place and makes it the open mini-game. The keypad and password fixtures build
 * that lock from a table row, so one sequence of steps can run over a whole table, with lists of
 * name fragments marking the rows that behave differently. Reactions and wins are reset at each
 * opening, so a check covers what happened since the latest one.
 */
#include "guidance/hints/hint_manager.h"
#include "locks/keypad/keypad_drums.h"
#include "locks/keypad/keypad_lock.h"
#include "locks/keypad/keypad_rows.h"
#include "locks/keypad/keypad_wheel.h"
#include "locks/password/password_lock.h"
#include "locks/row_names.h"
#include "meta/economy/economy_manager.h"
#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"
#include "room/reactions/completion_type.h"
#include "room/touch_test.h"

namespace locks {
namespace {

using Texts = List<std::string>;

// Each node is named after its digit and starts inactive, which lets Shown spell out a display by
// joining names. The text is passed to fmt as an argument, so its braces are not doubled.
constexpr const char* kDigits = R"([{"name": "0", "active": false}, {"name": "1", "active": false},
                                    {"name": "2", "active": false}, {"name": "3", "active": false}])";

// The entries are fragments of a lock's name and match anywhere in it, so one entry such as "Star"
// can cover several rows.
bool IsOneOf(std::string_view lock, const Texts& rooms) {
  return rooms.Any([&](const std::string& room) { return lock.find(room) != lock.npos; });
}

// Holds the lock under test and counts completion events, not locks: a plate with two locks can
// bring two wins from one action.
class LockTest : public TouchTest {
 protected:
  /// Puts a lock in place of the last one, and makes it the open mini-game.
  void Open(const std::string& members) {
    // Loops over rows open many locks within one test, so the former lock is destroyed and the
    // mini-game cleared before the new one is put in place.
    if (lock) DestroyNow(lock);
    MinigameController::instance->SetMinigame(nullptr);
    lock = Put("lock", {0, 0}, members);
    MinigameController::instance->SetMinigame(lock->Get<MinigameObject>());
    Hub().EnableInputs();
    // Cleared last, so that nothing raised while the lock was being set up counts towards a row's
    // checks.
    reactions.clear();
    wins = 0;
  }
  Node& Part(std::string_view name) const { return *lock->FindDescendant(name); }
  /// The digits that are on below a node.
  std::string Shown(std::string_view name) const {
    std::string digits;
    // Looks at the direct children and their own active flags. Two digits left on would read as
    // "12", so a result of "2" also proves that the former digit was turned off.
    for (const auto& digit : Part(name).Children()) digits += digit->IsActiveSelf() ? digit->name : "";
    return digits;
  }
  void SetUp() override {
    Events().completeMinigame.Add([this] { ++wins; });
  }

  Ref<Node> lock;
  int wins = 0;
};

class KeypadLockTest : public LockTest {
 protected:
  // Must match the "at" of the "Wheel" node built in OpenKeypad, since taps and drags aim here.
  static constexpr Vec2 kWheel{2, 0};

  /// One wheel of four digits, whose answer is 3.
  void OpenKeypad(const KeypadRow& row, int start) {
    const auto anchor = [](std::string_view name, std::string_view type) {
      const std::string component =
          fmt::format(R"("{}": {{"slots": [{{"slotElement": ["0", "1", "2", "3"]}}]}},)", type);
      // A row without a second anchor gives an empty type, and the node is then built with its
      // digits but no component, so its display has nothing to drive it.
      return fmt::format(R"({{"name": "{}", {} "children": {}}})", name, type.empty() ? "" : component, kDigits);
    };
    // The wheel begins at the given start and is won at index 3, so a start of 1 needs two turns.
    // "Next" and "Rest" lie one unit apart, which makes a drag of one unit worth one digit.
    Open(fmt::format(
        R"("MinigameObject": {{"keypadSlots": ["Wheel"]}}, "{}": {{"numbers": ["Wheel"], "reactionId": ["tick"]}},
        "children": [{}, {}, {{"name": "Next", "at": [0, 1]}}, {{"name": "Rest"}},
          {{"name": "Wheel", "at": [2, 0], "BoxCollider": {{}}, "children": {}, "{}": {{"currentIndex": {}, "finishIndex": 3,
            "numbers": ["0", "1", "2", "3"], "startPos": "Next", "endPos": "Rest", "hidePos": "Next"}}}}])",
        row.lock, anchor("Anchor", row.anchor), anchor("Second", row.secondAnchor), kDigits, row.wheel, start));
  }
  // Waits half a second so that a turn, and one queued behind it, can end before the index is
  // read.
  int Settled() {
    RunSeconds(0.5f);
    return Part("Wheel").Get<KeypadWheel>()->currentIndex;
  }
};

TEST_F(KeypadLockTest, EveryRowTurnsItsWheelRefreshesItsOwnAnchorAndWins) {
  // Rows whose anchor display stays blank when the wheel turns. For the others it must show the
  // wheel's new digit.
  const Texts still = {"Snail", "23_02", "26_03", "30_03", "Star", "41_03"};
  // The sizes of the tables are pinned, so a row added later makes this fail until someone has
  // decided which lists it belongs in.
  ASSERT_EQ(KeypadRows().size(), 35u);
  for (const KeypadRow& row : KeypadRows()) {
    SCOPED_TRACE(row.lock);
    OpenKeypad(row, 1);
    Tap(kWheel);
    EXPECT_EQ(Settled(), 2);
    EXPECT_EQ(Shown("Anchor"), IsOneOf(row.lock, still) ? "" : "2");
    EXPECT_EQ(Shown("Second"), "");
    EXPECT_THAT(reactions, testing::UnorderedElementsAre("tick", "KeypadClick"));

    // This tap turns the wheel from 2 to its answer, 3. Had the next one been played as well, the
    // wheel would have left 3.
    Tap(kWheel);
    Tap(kWheel);  // queued, and dropped at the win
    EXPECT_EQ(Settled(), 3);
    EXPECT_EQ(wins, 1);
  }
}

TEST_F(KeypadLockTest, ADragSnapsToTheNearestDigitAndAFlickBeyondIt) {
  const struct {
    List<float> heights;
    // Each case starts at digit 0. A pair of heights ends in a step of 0.05, a slow release that
    // snaps: 1.05 down gives 1. A lone large height is a flick and goes one further: 1.4 down
    // gives 2. Upwards the digits wrap from 0 to 3 to 2, so 1.4 and 2.35 both end at 2. A move of
    // just 0.05 acts as a tap and gives 1.
    int digit;
  } cases[] = {{{0.05f}, 1}, {{-0.3f, -0.35f}, 0}, {{-1, -1.05f}, 1},   {{-1.4f}, 2},
               {{1.4f}, 2},  {{2.3f, 2.35f}, 2},   {{-5.9f, -5.95f}, 1}};
  for (const auto& [heights, digit] : cases) {
    SCOPED_TRACE(heights.back());
    OpenKeypad(KeypadRows().back(), 0);
    Press(kWheel);
    for (const float height : heights) Move(kWheel + Vec2(0, height), 1);
    Release();
    EXPECT_EQ(Settled(), digit);
  }
}

TEST_F(KeypadLockTest, AKeypadLeavesTheWheelsOfAnotherRowAlone) {
  // The second lock belongs to another row and lists no wheels. The tapped wheel must still
  // advance by a single digit, from 0 to 1, with both in the scene.
  Put("other", {-2, 0}, R"("Location_35_02_Star_Keypad": {})");
  OpenKeypad(KeypadRows().back(), 0);
  Tap(kWheel);
  EXPECT_EQ(Settled(), 1);
}

TEST_F(LockTest, TheDrumsOfTheStillKeypadMoveOnlyByABindingAndASkipWinsThem) {
  // "Next" is one unit above "Rest", which sets the spacing of the digits, and "Away" is far from
  // both, so a hidden digit can be told by its height of 9.
  Open(fmt::format(R"("MinigameObject": {{}}, "Location_02_03_KeypadScene": {{"numbers": ["Drum"]}},
      "children": [{{"name": "Next", "at": [3, 1]}}, {{"name": "Rest", "at": [3, 0]}}, {{"name": "Away", "at": [9, 9]}},
        {{"name": "Drum", "at": [2, 0], "BoxCollider": {{}}, "children": {},
          "KX_KeypadHelperLocation_02_03": {{"numbers": ["0", "1", "2", "3"], "startPos": "Next", "endPos": "Rest", "hidePos": "Away"}}}}])",
                   kDigits));
  const auto drum = Part("Drum").Get<KX_KeypadHelperLocation_02_03>();
  const auto y = [&](std::string_view digit) { return Part("Drum").FindDescendant(digit)->Position().y; };
  // A digit n stands at n - 1.25 units from "Rest": 0 at -1.25, 1 at -0.25 and 2 at 0.75. Digit 3
  // would stand at 1.75, beyond the drawn range, and goes to "Away".
  drum->SetNumbersPosition(1.25f);
  EXPECT_FLOAT_EQ(Part("1").Position().x, 3);
  EXPECT_FLOAT_EQ(y("1"), -0.25f);
  EXPECT_FLOAT_EQ(y("0"), -1.25f);
  EXPECT_FLOAT_EQ(y("2"), 0.75f);
  EXPECT_FLOAT_EQ(y("3"), 9);

  // The drum has a collider, yet neither a drag nor a tap on it may change what the binding set.
  Drag({{2, 0}, {2, 1}, {2, 2}});
  Tap({2, 0});
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(y("1"), -0.25f);
  EXPECT_EQ(wins, 0);
  Hub().MiniGameSkipped("");
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(lock->Get<Location_02_03_KeypadScene>()->GetIsFinished());
}

TEST_F(LockTest, OneMiniGameSkipOpensBothLocksOfAPlateAndIsPaidOnce) {
  Build(R"({"children": [{"EconomyManager": {}}, {"HintManager": {}}]})");
  RunTicks();
  meta::UserInventory& wallet = *meta::EconomyManager::instance->inventory;
  // One skip is just enough for a single payment, so the balance of 0 below goes with two opened
  // locks.
  wallet.skipsBalance = 1;
  // The id also sets the place, with x = id * 4 - 2, so the plates stand at -2 and 2 and do not
  // overlap.
  const auto plate = [](std::string_view name, std::string_view row, std::string_view wheel, int id) {
    return fmt::format(
        R"({{"name": "{0}", "at": [{4}, 0], "{1}": {{"numbers": ["Wheel"], "reactionId": ["tick"]}}, "children": [
          {{"name": "Next", "at": [0, 1]}}, {{"name": "Rest"}},
          {{"name": "Wheel", "BoxCollider": {{}}, "children": {3}, "{2}": {{"ID": {5}, "finishIndex": 3,
            "numbers": ["0", "1", "2", "3"], "startPos": "Next", "endPos": "Rest", "hidePos": "Next"}}}}]}})",
        name, row, wheel, kDigits, id * 4 - 2, id);
  };
  // Both plates have a child called "Wheel", so the slots are given as paths to tell them apart.
  Open(fmt::format(R"("MinigameObject": {{"keypadSlots": ["First/Wheel", "Second/Wheel"]}}, "children": [{}, {}])",
                   plate("First", "Location_44_03_Keypad", "Location_44_03_KeypadNumbers", 0),
                   plate("Second", "Location_44_03_KeypadSecond", "Location_44_03_KeypadNumbers_Second", 1)));
  RunSeconds(0.5f);
  ASSERT_EQ(wins, 0);

  // Each lock reports its own win, so both are open.
  guidance::HintManager::instance->SkipMiniGameClicked();
  RunSeconds(0.5f);
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(wallet.skipsBalance, 0);
  // There are two wins but a single skipped reaction, since the skip belongs to the mini-game and
  // not to each lock.
  EXPECT_EQ(std::ranges::count(reactions, std::string(kMiniGameSkipped)), 1);
  // The wallet is filled again so that a second charge would show as a balance of 0.
  wallet.skipsBalance = 1;
  guidance::HintManager::instance->SkipMiniGameClicked();  // a second skip, while the lock closes
  RunSeconds(0.5f);
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(wallet.skipsBalance, 1);
}

// Builds a password lock with one display, a mirror node for each anchor slot, and keys laid out
// in a row so that a key's number is also its x position.
class PasswordTest : public LockTest {
 protected:
  /// One display and the codes 1 and 2. Its event lists broadcast their own names.
  void OpenPassword(const PasswordRow& row, bool confirm, std::string_view more = "",
                    std::string_view codes = R"("combination": 1, "additionalCombinations": [2])") {
    // Wraps a reaction id in an event list, so the order of the names in `reactions` tells the
    // order in which the lock raised its events.
    const auto says = [](std::string_view id, std::string_view state = "Current") {
      return fmt::format(R"([{{"reactionId": ["{}"], "inputState": "{}"}}])", id, state);
    };
    std::string children = fmt::format(R"({{"name": "Display", "children": {}}}, {{"name": "Look"}})", kDigits);
    // A mirror node exists for each slot, even where the row names no anchor. Those get no
    // component, and their digits are expected to stay off.
    for (int i = 0; i < kMostMirrors; ++i) {
      const std::string anchor = fmt::format(R"("{}": {{"numbers": ["."]}},)", row.anchors[i]);
      children += fmt::format(R"(, {{"name": "Mirror{}", {} "children": {}}})", i, row.anchors[i].empty() ? "" : anchor,
                              kDigits);
    }
    for (int i = 0; i <= kClear; ++i) {
      children += fmt::format(R"(, {{"name": "k{0}", "at": [{0}, -2], "BoxCollider": {{}}}})", i);
    }
    const std::string keys = R"("button": ["k0", "k1", "k2", "k3"])";
    // The sequence row takes its buttons in another shape, with a block time for each button in
    // place of the wrong animation. Both are set to 2 seconds, the time the tests wait after a
    // wrong code.
    const std::string buttons =
        row.lock != kSequenceRow
            ? keys + R"(, "buttonsPressed": ["Look", "Look", "Look", "Look"], "wrongAnim": {"length": 2})"
            : fmt::format(
                  R"("buttons": {{{}, "buttonBlockDuration": [2, 2, 2, 2]}}, "onClickButton": [[], [], [], []])", keys);
    // With confirm off, fillAllNumbers is on and a full display is judged at once. With confirm
    // on, the code waits for k4.
    Open(fmt::format(R"("MinigameObject": {{"keypadHint": true, "keypadSlots": ["k0"]}}, "children": [{}],
        "{}": {{{} {}, "fillAllNumbers": {}, "confirmInput": "k4", "clearInput": "k5", {},
          "numbers": [{{"numberContainer": "Display", "onReset": {}, "onCorrect": {}}}], "onWrong": {}, "onRestart": {}, "onFinish": {}}})",
                     children, row.lock, more, buttons, !confirm, codes, says("reset"), says("correct"),
                     says("wrong", "Active"), says("restart"), says("finish")));
  }
  void Key(int key) {
    Tap({key, -2});
    RunTicks(2);
  }
  // Reads the flag and clears it, so each call tells whether a hint began since the last one.
  bool TakeHint() const { return std::exchange(lock->Get<MinigameObject>()->hintPlaying, false); }

  // Indices of the side keys, which follow the digit keys k0 to k3. The loop that builds the keys
  // runs up to kClear, so it has to stay the highest.
  static constexpr int kConfirm = 4, kClear = 5;
};

TEST_F(PasswordTest, EveryRowKeepsItsVariation) {
  // Rows that name a first anchor whose mirror nevertheless stays blank while digits are entered.
  const Texts undriven = {"11_02", "16_03", "24_03", "38_01", "50_02"};
  // Here `onWrong` opens input, so it stays blocked only where the block comes after.
  const Texts openAfterWrong = {"Sequence", "01_03", "06_03", "08_03", "10_02", "14_03", "24_01"};
  ASSERT_EQ(PasswordRows().size(), 41u);
  for (const PasswordRow& row : PasswordRows()) {
    SCOPED_TRACE(row.lock);
    const auto is = [&](const Texts& rooms) { return IsOneOf(row.lock, rooms); };
    OpenPassword(row, /*confirm=*/true);
    Key(3);
    Key(2);  // the display is full
    EXPECT_EQ(Shown("Display"), "3");
    EXPECT_EQ(Shown("Mirror0"), row.anchors[0].empty() || is(undriven) ? "" : "3");
    EXPECT_EQ(Shown("Mirror1"), is({"02_02"}) ? "3" : "");

    Key(kConfirm);
    // The list is taken and emptied here, so the check after the next code sees only what that
    // code raised.
    EXPECT_EQ(std::exchange(reactions, {}), (Texts{"wrong", "reset", "restart"}));
    // The KxNumbers row blanks its display as soon as the code is wrong. The others keep the 3
    // until the 2 seconds below have passed.
    EXPECT_EQ(Shown("Display"), is({"KxNumbers"}) ? "" : "3");
    // isBlockerActive() reads true while input is open, the reverse of what its name suggests: it
    // is false after DisableInputs and true again once a block ends.
    EXPECT_EQ(Hub().isBlockerActive(), is(openAfterWrong));
    RunSeconds(2);
    EXPECT_EQ(Shown("Display") + Shown("Mirror0"), "");

    Key(kClear);
    EXPECT_EQ(TakeHint(), !is({"KxNumbers", "Sequence", "02_02", "24_03"}));

    // 2 is an additional code. It raises "finish" but does not complete the mini-game, so wins
    // stays at 0 until the main code, 1, is entered.
    Key(2);
    Key(kConfirm);
    const bool reopens = is({"01_03", "08_03"});
    EXPECT_EQ(reactions, (reopens ? Texts{"correct", "finish"} : Texts{"finish"}));
    RunSeconds(1.1f);
    EXPECT_EQ(lock->Get<PasswordLock>()->IsReady(), reopens);
    EXPECT_EQ(wins, 0);

    // Rows that are not ready after the additional code take digits again once ClearAll has run,
    // which lets the main code win below.
    lock->Get<PasswordLock>()->ClearAll();
    EXPECT_EQ(TakeHint(), !is({"Sequence", "24_03"}));
    Key(1);
    Key(kConfirm);
    EXPECT_EQ(wins, 1);
  }
}

TEST_F(PasswordTest, ASequenceButtonBlocksInputForItsOwnTime) {
  // The test counts on the sequence row being second in the table. With confirm off, the single
  // key 3 is already a full, wrong code.
  OpenPassword(PasswordRows()[1], /*confirm=*/false);
  Key(3);
  Hub().DisableInputs();  // `onWrong` has opened it
  // The checks at 1.8 and 2.1 seconds lie on either side of the button's block time of 2 seconds.
  RunSeconds(1.8f);
  EXPECT_FALSE(Hub().isBlockerActive());
  RunSeconds(0.3f);
  EXPECT_TRUE(Hub().isBlockerActive());
}

TEST_F(PasswordTest, OnlyTheSequenceRaisesNoClickForItsSideButtons) {
  // The sequence row comes last on purpose: its lock is still open after the loop, where a digit
  // and the confirm key must raise "finish" without a click.
  for (const std::string_view row : {std::string_view("KxNumbersPassword"), kSequenceRow}) {
    SCOPED_TRACE(row);
    OpenPassword(*FindRow(PasswordRows(), row), /*confirm=*/true, R"("onClick": [{"reactionId": ["click"]}],)");
    Key(kClear);
    EXPECT_EQ(std::exchange(reactions, {}), row == kSequenceRow ? Texts{} : Texts{"click"});
  }
  Key(1);
  Key(kConfirm);
  EXPECT_EQ(reactions, Texts{"finish"});
}

TEST_F(PasswordTest, ACodeLongerThanTheDisplaysIsWonByItsLeadingDigits) {
  // The code 12 has two digits for one display, so only its leading 1 is compared: 2 is wrong and
  // 1 wins, both without a confirm key.
  OpenPassword(*FindRow(PasswordRows(), "KxNumbersPassword"), /*confirm=*/false, "", R"("combination": 12)");
  Key(2);
  EXPECT_EQ(std::exchange(reactions, {}), (Texts{"wrong", "reset", "restart"}));
  RunSeconds(2);
  Key(1);
  EXPECT_EQ(reactions, Texts{"finish"});
  EXPECT_EQ(wins, 1);
}

TEST_F(LockTest, DataThatCouldNeverBeWonIsRefused) {
  // Each component is paired with a part of its refusal message. The first has two displays for
  // the one-digit code 7; the fourth has a single digit, at index 0, and asks for index 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"("KX_DisplayPassword_Location_06_03": {"numbers": [".", "."], "combination": 7})", "a digit for each display"},
      {R"("KX_DisplayPassword_Location_08_03": {"numbers": ["."]})", "wrongAnim"},
      {R"("KX_SequenceWithPassword": {"numbers": ["."], "fillAllNumbers": false})", "Active"},
      {R"("Location_34_01_KeypadNumbers": {"numbers": ["."], "finishIndex": 1})", "digits of the wheel"},
      {R"("KeypadAnchor": {"row": "Location_37_02_Password"})", "row must be"}};
  for (const auto& [component, reason] : cases) {
    EXPECT_THAT(Refusal(fmt::format("{{{}}}", component)), testing::HasSubstr(reason));
  }
}

}  // namespace
}  // namespace locks
