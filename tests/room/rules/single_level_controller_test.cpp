/*
 * Plays small levels, written as one-line rules, through the rule engine and compares the
 * reactions it broadcasts with an expected list. Level text is parsed into steps, Play hands them
 * to the controller, and interaction events are then raised as a player's touch would raise them.
 * Reactions gather in the base fixture and reading them empties the list, so an assertion sees
 * just what came after the previous one. Two tests stop at parsing and look at the steps or the
 * error text.
 */
#include "room/interactables/interactable_object.h"
#include "room/interactables/interactable_object_events.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/rules/rules_test.h"

namespace room {
namespace {

class RuleEngineTest : public RulesTest {
 protected:
  // The text is pasted between the brackets of a JSON array, so it must be comma-separated JSON
  // values: quoted rules, whole step objects or a mix. A bad step throws ContentError from here.
  static Shared<SingleLevel> Level(const std::string& steps) {
    const Json level = Json::Parse(R"({"levelName": "Test", "steps": [)" + steps + "]}");
    return Reader(level, {.source = "test"}).As<Shared<SingleLevel>>();
  }

  void Play(const std::string& steps) {
    // The level has to be in place before Setup, which readies it for play.
    rules().level = Level(steps);
    rules().Setup();
  }

  // Builds a new node on each call, so two clicks on "a" come from two objects that share a name.
  // Rules must therefore match by name, not by identity.
  static Ref<InteractableObject> Thing(const std::string& name) {
    return Build(R"({"TargetSpotObject": {}, "InteractableCollection": {"interactableName": ")" + name + "\"}}")
        ->Get<InteractableObject>();
  }

  /// Clicks the things that the letters name, and gives what was broadcast.
  std::string Click(std::string_view letters) {
    for (const char letter : letters) events().interactableClicked.Raise(Thing({letter}));
    return Heard();
  }

  InteractableObjectEvents& events() { return *InteractableObjectEvents::instance; }
};

// A click meets one condition, and the first open one in list order takes it; steps without
// conditions follow by themselves once their turn comes. With "aaa", the first click gives one,
// the second two, and the third finds nothing open.
TEST_F(RuleEngineTest, ClicksCompleteStepsInRuleOrder) {
  // In "aaba" the first two clicks on a count towards three, b completes mark, and the last a
  // completes thrice. In "bbab" the side reaction is heard for the first b alone, and after open
  // is done the last b is silent too. Undoing short reopens the long that it had finished, so the
  // b after it is heard. Muting affects hints, not reactions, and a reactionID is heard after the
  // step's own id, not in its place.
  const struct {
    std::string steps, clicks, heard;
  } cases[] = {
      {R"("one: Clicked a", "two: Clicked a")", "aaa", "one, two"},
      {R"("two: Clicked b; after one", "one: Clicked a")", "bab", "one, two"},
      {R"("thrice: Clicked a amount=3", "mark: Clicked b")", "aaba", "mark, thrice"},
      {R"("both: Clicked a -> first & Clicked b")", "aab", "first, both"},
      {R"("either: Clicked a | Clicked b -> second")", "bab", "second, either"},
      {R"("x: Clicked a", "y: Clicked b", "all: after x y", "any: afterAny x y")", "ab", "x, any, y, all"},
      {R"("open: Clicked a; also Clicked b -> 'it is locked'")", "bbab", "it is locked, open"},
      {R"("open: Clicked a; also Clicked b -> locked")", "ab", "open"},
      {R"("lamp: also Clicked a -> lit canBeUnfinished=true")", "aaa", "lit, lit (Undone), lit"},
      // An open condition goes before an undo, and an undo closes the steps that wait for it.
      {R"("on: Clicked a canBeUnfinished=true", "again: Clicked a")", "aaa", "on, again, on (Undone)"},
      {R"("on: Clicked a canBeUnfinished=true", "go: Clicked b; after on")", "aabab", "on, on (Undone), on, go"},
      // A step that another has finished is silent and stays finished, wherever it stands.
      {R"("long: Clicked b", "short: Clicked a; finishes long", "end: Clicked c; after long")", "abbc", "short, end"},
      {R"("short: Clicked a; finishes long", "long: Clicked b", "end: Clicked c; after long")", "abbc", "short, end"},
      {R"("short: Clicked a canBeUnfinished=true; finishes long", "long: Clicked b")", "aab",
       "short, short (Undone), long"},
      // A step without conditions still finishes others once its own turn comes.
      {R"("a: Clicked a; finishes gate", "b: Clicked b", "gate: after b; finishes c", "c: Clicked c")", "abc", "a, b"},
      {R"("short: Clicked a; mutes long", "long: Clicked b")", "ab", "short, long"},
      {R"({"step": "two: Clicked b", "after": ["one"], "reactionID": "done"}, "one: Clicked a")", "bab",
       "one, two, done"},
  };
  for (const auto& [steps, clicks, heard] : cases) {
    Play(steps);
    EXPECT_EQ(Click(clicks), heard) << steps;
  }
}

// The first a is one of two, b gives the side reaction, and the second a completes twice, which
// mutes the hint of last.
TEST_F(RuleEngineTest, AReplayEqualsTheFirstPlay) {
  Play(R"("twice: Clicked a amount=2; also Clicked b -> aside; mutes last", "last: Clicked c")");
  for (int play = 0; play < 2; ++play) {
    EXPECT_FALSE(rules().level->taskCollection[1]->skipHint);
    EXPECT_EQ(Click("ab"), "aside");
    EXPECT_EQ(Click("a"), "twice");
    EXPECT_TRUE(rules().level->taskCollection[1]->skipHint);
    // Works on the same level object without parsing it again, so the click count, the spent side
    // reaction and the muted hint must all be reset here for the second round to match.
    rules().Setup();
  }
}

// The wall matches no rule, the cat matches a side rule and the door completes the step, so three
// keys are put away but dropIsGood is raised twice.
TEST_F(RuleEngineTest, EveryDropIsPutAwayButOnlyAGoodOneReachesTheBar) {
  Play(R"("open: DroppedOn key door; also DroppedOn key cat -> hiss")");
  List<bool> nonFlow;
  // Read inside the handler because the flag describes the condition being met at that moment:
  // true for the side rule, false for the step's own.
  events().dropIsGood.Add([&] { nonFlow.push_back(*SingleLevelController::isCurrentConditionNonFlow); });
  for (const char* target : {"wall", "cat", "door"}) {
    const auto key = Thing("key");
    events().interactableDroppedOn.Raise(key, Thing(target));
    EXPECT_FALSE(key->node().IsActive());
    EXPECT_EQ(key->node().Position(), Vec3(100, 100, 0));
  }
  EXPECT_EQ(Heard(), "hiss, open");
  EXPECT_THAT(nonFlow, testing::ElementsAre(true, false));
}

// Starting and ending a selection both count as a click on the item. Selecting a gives +a and one
// click of two; selecting b gives -a, the second click that completes a, then +b and b.
TEST_F(RuleEngineTest, SelectingAnotherItemEndsTheFirstSelection) {
  Play(R"("+a: Selected a", "-a: Deselected a", "+b: Selected b", "-b: Deselected b",
          "a: Clicked a amount=2", "b: Clicked b", "b again: Clicked b")");
  const auto slot = [](const std::string& name) {
    return Build(R"({"active": false, "InventoryObjectCollection": {"interactableName": ")" + name + "\"}}")
        ->Get<InventoryObjectCollection>();
  };
  const auto a = slot("a"), b = slot("b");
  // Selecting b while it is already selected ends its selection, hence -b and one more click.
  for (const auto& item : {a, b, b}) events().inventorySelect.Raise(item);
  EXPECT_EQ(Heard(), "+a, -a, a, +b, b, -b, b again");
}

TEST_F(RuleEngineTest, TheExitFinishesEachLevelOnceAndNeverTheNext) {
  rules().GuyWentIntoLoo(1);
  rules().GuyWentIntoLoo(0);
  // The two waits enclose a delay of about a second: silence at 0.9, one reaction by 1.1, although
  // the exit was reported twice.
  RunSeconds(0.9f);
  EXPECT_EQ(Heard(), "");
  RunSeconds(0.2f);
  EXPECT_EQ(Heard(), "Finish level");

  rules().LevelWillBeSwitched();
  rules().GuyWentIntoLoo(1);
  // The finish is still waiting when this switch comes and must be dropped, or it would end the
  // next level.
  rules().LevelWillBeSwitched();
  RunSeconds(2);
  EXPECT_EQ(Heard(), "");
}

// A step with "hint none" takes no group number and "hint a" shares the group of a, so d gets 1,
// not 3.
TEST_F(RuleEngineTest, StepsGetHintGroupsInOrder) {
  const auto level =
      Level(R"("a: Clicked a", "b: Clicked b; hint none", "c: Clicked c; hint a", "d: Shaken d; in box")");
  const auto& steps = level->taskCollection;
  EXPECT_TRUE(steps[1]->skipHint);
  EXPECT_EQ(steps[2]->hintGroup, 0);
  EXPECT_EQ(steps[3]->hintGroup, 1);
  EXPECT_EQ(steps[3]->tasks[0].zoomZone, "box");
  EXPECT_FALSE(steps[3]->tasks[0].conditions[0].showPointerHint);
}

TEST_F(RuleEngineTest, BadStepsAreRefused) {
  // A misspelt option is an error instead of being ignored, a step named in "after" must exist
  // exactly once, and one step can't join conditions by both & and |.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Clicked a")", "id and a colon"},
      {R"("x: Poked a")", "Poked"},
      {R"("x: DroppedOn key")", "names two objects"},
      {R"("x: Clicked a &")", "a condition is missing"},
      {R"("x: Clicked a amont=2")", "amont"},
      {R"("x: Clicked a; afer y")", "\"afer\" is not one of"},
      {R"("x: Clicked a; after y")", "exactly one step must be called \"y\""},
      {R"("x: Clicked a & Clicked b | Clicked c")", "not by both"},
  };
  for (const auto& [steps, reason] : cases) {
    // The call is wrapped in a lambda because the matcher has to make it itself to catch the
    // exception.
    EXPECT_THAT([&] { Level(steps); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason))) << steps;
  }
}

}  // namespace
}  // namespace room
