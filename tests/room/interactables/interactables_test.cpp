/*
 * Puts things into the room from JSON, drags or taps them, and checks where they end up and which
 * reactions they set off. It goes from plain tapping and dropping to things bound to a box, a
 * line, a curve or an arc, then a launcher and a keypad. Reactions are logged in order under names
 * such as "puck_chest", the thing and its target.
 */
#include "room/interactables/keypad.h"
#include "room/touch_test.h"
#include "toolkit/motion/kx_transform.h"

namespace room {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using InteractablesTest = TouchTest;

constexpr Vec2 kStart{4, 2};

// Compares x and y within 0.03 and ignores depth.
MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg->Position()), Vec2(x, y)) < 0.03f; }

TEST_F(InteractablesTest, TapsSelectAndDeselectWithoutClicking) {
  Put("lamp", kStart, R"("SelectableObject": {})");
  const int &on = Count(Events().interactableSelected), &off = Count(Events().interactableDeselected);
  const int& clicks = Count(Events().interactableClicked);
  for (int i = 0; i < 3; ++i) Tap(kStart);
  // Taps alternate between selecting and deselecting, so three of them give two and one.
  EXPECT_EQ(std::tuple(on, off, clicks), std::tuple(2, 1, 0));
}

TEST_F(InteractablesTest, APlainSetActiveInDataMeansTheNode) {
  // The first reaction names the component, which stops the thing from responding but leaves its
  // node shown. The second names only the node and hides it. The raw string needs the x delimiter,
  // because its text contains a bracket followed by a quote.
  const Ref<Node> lamp = Put("lamp", kStart, R"x("ClickEventObject": {},
      "ReactionObject": ["mute: InteractableObject.SetActive(false)", "hide: lamp:SetActive(false)"], "AddReactionObjectListener": {})x");
  ReactionController::instance->InvokeReaction("mute");
  RunTicks(2);
  EXPECT_TRUE(lamp->IsActive() && !lamp->Get<InteractableObject>()->isActive);
  ReactionController::instance->InvokeReaction("hide");
  RunTicks(2);
  EXPECT_FALSE(lamp->IsActive());
}

TEST_F(InteractablesTest, AThingThatDropsNowhereGoesBack) {
  const Ref<Node> puck =
      Put("puck", kStart, R"("DraggableObject": {}, "DraggableOnDropObject": {"returnToOrigin": true})");
  // Crosses the chest but lifts over the door, so passing over a target is not a drop.
  Drag({kStart, kChest, kDoor});
  EXPECT_THAT(puck, IsAt(kStart.x, kStart.y));
  // Taken 0.2 off its middle and let go 0.2 off the chest's, the puck ends on the chest's own
  // middle. It stays visible there.
  Drag({kStart + 0.2f, kChest + 0.2f});
  EXPECT_THAT(puck, IsAt(kChest.x, kChest.y));
  EXPECT_TRUE(puck->IsActive());
  EXPECT_THAT(reactions, ElementsAre("puck_chest"));
}

TEST_F(InteractablesTest, SomeThingsDropOnEntering) {
  Put("puck", kStart, R"("DroppableOnEnterObject": {})");
  Press(kStart);
  Move(kChest);
  // The finger is still down: entering the chest was enough.
  EXPECT_THAT(reactions, ElementsAre("puck_chest"));
}

TEST_F(InteractablesTest, BothSidesHearOfEnteringAndLeaving) {
  Put("tray", {7, 2}, R"x("DropSpotObject": {"useEnterExitEvents": true, "triggerEvents": [
      {"interactableName": "puck", "onTriggerEnter": "@ReactionController.InvokeReaction(tray_in)"},
      {"interactableName": "other", "onTriggerEnter": "@ReactionController.InvokeReaction(wrong)"}]})x");
  Put("puck", kStart, R"("DroppableObject": {"useEnterExitEvents": true, "triggerEvents": [
      {"interactableName": "tray", "onEnterReactionID": "puck_in", "onExitReactionID": "puck_out"}]})");
  Drag({kStart, {7, 2}, kStart});
  // The tray speaks before the puck on entering. Its entry for "other" stays silent, and it has
  // none for leaving. The finger lifts back at the start, so no drop is logged.
  EXPECT_THAT(reactions, ElementsAre("tray_in", "puck_in", "puck_out"));
}

TEST_F(InteractablesTest, StayingReportsAtOnceAndThenAtItsPace) {
  Put("sponge", kStart, R"("StayingInTimeObject": {"repeatTime": 2})");
  const int& stays = Count(Events().interactableStayingInTime);
  Press(kStart);
  Move(kChest);
  RunSeconds(5);
  // Reports come at 0, 2 and 4 seconds. The next would be due at 6, and moving away in time
  // cancels it.
  EXPECT_EQ(stays, 3);
  Move(kStart);
  RunSeconds(5);
  EXPECT_EQ(stays, 3);
}

// The two markers are corners of the box from 3, 1 to 6, 3. A press takes the knob to the first
// corner, wherever the finger is, and a drag is held to the box on each axis by itself: 9, 9
// becomes 6, 3 and 0, 2 becomes 3, 2.
TEST_F(InteractablesTest, AMotionDraggedBetweenMarkersStartsAtTheFirstAndKeepsToTheirBox) {
  const Ref<Node> knob =
      Put("knob", kStart, R"x("KxTransform": {"onMouseDown": ["@ReactionController.InvokeReaction(down)"]})x");
  const auto motion = knob->Get<toolkit::KxTransform>();
  motion->dragg = true;
  motion->startPosition = Build(R"({"at": [3, 1]})", Named("Things"));
  motion->endPosition = Build(R"({"at": [6, 3]})", Named("Things"));
  motion->Play();
  Press(kStart);
  EXPECT_THAT(knob, IsAt(3, 1));
  Move({9, 9});
  EXPECT_THAT(knob, IsAt(6, 3));
  Move({0, 2});
  EXPECT_THAT(knob, IsAt(3, 2));
  Release();

  // A refused press neither jumps nor tells, but the drag still moves it.
  motion->CanFollowCursor(false);
  Drag({{3, 2}, {5, 2.5f}});
  EXPECT_THAT(knob, IsAt(5, 2.5f));
  // One "down" for two presses, as the refused one does not report.
  EXPECT_THAT(reactions, ElementsAre("down"));
}

TEST_F(InteractablesTest, AFollowerStaysInsideItsBounds) {
  const Ref<Node> bug = Put("bug", kStart, R"("KxTransform": {"followCursor": true})");
  // The box reaches from 7 to 9 and from 1 to 3. A finger outside it leaves the bug at the nearest
  // point of its edge.
  bug->Get<toolkit::KxTransform>()->bounds =
      Build(R"({"at": [8, 2], "BoxCollider": {"size": [2, 2]}})", Named("Things"))->Get<BoxCollider>();
  Press(kStart);
  for (const auto& [finger, at] :
       {std::pair{Vec2(8.5f, 2.5f), Vec2(8.5f, 2.5f)}, {{12, 6}, {9, 3}}, {{4, 2}, {7, 2}}}) {
    Move(finger);
    EXPECT_THAT(bug, IsAt(at.x, at.y)) << "finger at " << finger.x << ", " << finger.y;
  }
}

using PathTest = TouchTest;

// The finger's x alone sets the place and y follows at half of it, so 2.96 gives 1.48 although the
// finger is at -2. Before the start it stays at the start. Somewhere between 2.96 and 3.02, about
// three quarters of the way, it fires, and after that it no longer follows.
TEST_F(PathTest, AHandleKeepsToItsLineAndFiresOnce) {
  const Ref<Node> bolt = Put("bolt", {0, 0}, R"("DraggableOnLineObject":
      {"startPosition": [0, 0], "endPosition": [4, 2], "xIsPreferred": true})");
  Press({0, 0});
  Move({-3, 1});
  EXPECT_THAT(bolt, IsAt(0, 0));
  Move({2.96f, -2});
  EXPECT_THAT(bolt, IsAt(2.96f, 1.48f));
  EXPECT_THAT(reactions, ElementsAre());
  Move({3.02f, 0});
  Move({4, 0});
  EXPECT_THAT(bolt, IsAt(3.02f, 1.51f));
  EXPECT_THAT(reactions, ElementsAre("bolt"));
}

TEST_F(PathTest, AnUprightHandleSlidesAlongYAndATappedOneGoesByItself) {
  const Ref<Node> lever =
      Put("lever", {2, 0}, R"("DraggableOnLineObject": {"startPosition": [2, 0], "endPosition": [2, 4]})");
  // Without xIsPreferred y leads, so the finger's x of 5 has no effect. Half the way is too little
  // to fire.
  Drag({{2, 0}, {5, 2}});
  EXPECT_THAT(lever, IsAt(2, 2));

  const Ref<Node> lid = Put("lid", {6, 0}, R"("DraggableOnLineObject":
      {"startPosition": [6, 0], "endPosition": [7, 3], "moveOnClick": true})");
  Tap({6, 0});
  RunSeconds(0.4f);
  EXPECT_THAT(lid, IsAt(7, 3));
  EXPECT_THAT(reactions, ElementsAre());
}

// A precision of 4 gives the points 0, 0, then 1.5, 1.69, then 3, 2.25, then 4.5, 1.69 and 6, 0.
// PinToX compares x alone, so 3.1 takes the point at 3, but a finger at 7 gets 4.5 and not the
// curve's end. PinToY compares y alone: 1.69 occurs twice, and the first point wins.
TEST_F(PathTest, ASliderFollowsItsCurve) {
  const struct {
    const char* follow;
    Vec2 finger, place;
  } cases[] = {{"Unrestricted", {3, 5}, {3, 2.25f}},
               {"Unrestricted", {6, -2}, {6, 0}},
               {"PinToX", {3.1f, -3}, {3, 2.25f}},
               {"PinToX", {7, 0}, {4.5f, 1.69f}},
               {"PinToY", {7, 1.6f}, {1.5f, 1.69f}}};
  for (const auto& [follow, finger, place] : cases) {
    const Ref<Node> bead = Put("bead", {0, 0},
                               fmt::format(R"("DraggableOnBezierObject": {{"precision": 4,
        "startTangent": [2, 3], "endTangent": [4, 3], "endPoint": [6, 0], "bezierFollowType": "{}"}})",
                                           follow));
    Drag({{0, 0}, finger});
    EXPECT_THAT(bead, IsAt(place.x, place.y)) << follow;
    DestroyNow(bead);
  }
}

TEST_F(PathTest, AFingerThatLeavesAnArcMustComeBackNearThatEnd) {
  // Degrees run clockwise from twelve, on a circle of radius 3 around the origin.
  const auto onClock = [](float degrees) { return 3.f * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))); };
  const Ref<Node> hand = Put("hand", onClock(10), R"("RotatableOnArcObject": {"arcAngle": 120, "allowFree": false})");
  Press(onClock(10));
  // At 130 the finger is past the arc's 120 and the hand stops at 100. Coming back at 30 is too
  // far from there to catch it, while 80 is near enough.
  for (const auto& [finger, shown] : {std::pair(100.f, 100.f), {130, 100}, {30, 100}, {80, 80}}) {
    Move(onClock(finger));
    EXPECT_THAT(hand, IsAt(onClock(shown).x, onClock(shown).y)) << finger;
  }
  // The node's angle counts from the x axis the other way round: 90 - 80 = 10.
  EXPECT_NEAR(hand->Angle(), 10, 0.5);
}

TEST_F(PathTest, ALauncherTurnsShootsAndTakesItsShotsWithIt) {
  const Ref<Node> cannon = Put("cannon", kStart, R"("TargetShootingObject":
      {"objectToShoot": "Shot", "anchor": "Aim", "speed": 2, "delayBetweenTwoShots": 1},
      "children": [{"name": "Shot", "active": false}, {"name": "Aim", "at": [3, 0]}])");
  // Counts in the scene's root alone, so the hidden pattern under the cannon is left out.
  const auto shots = [] { return SceneRoot().Children().CountIf([](Ref<Node> node) { return node->name == "Shot"; }); };
  // Lets the delay of one second pass, so that the first lift may shoot.
  RunSeconds(1.1f);
  // From straight below to the right is a quarter turn. It swings the aim from the right to
  // straight up, so the shot leaves 4, 2 upwards and has gone about 2 * 0.5 = 1 after half a
  // second.
  Drag({kStart + Vec2(0, -0.4f), kStart + Vec2(2, 0)});
  EXPECT_NEAR(cannon->Angle(), 90, 1);
  RunSeconds(0.5f);
  EXPECT_THAT(FindNode("Shot"), IsAt(4, 2.97f));
  Tap(kStart + 0.3f);
  RunSeconds(0.1f);
  EXPECT_EQ(shots(), 1) << "too soon for a second";
  RunSeconds(1);
  // The aim is 3 away, which takes 1.5 seconds at speed 2. By now the shot has arrived and is
  // gone.
  EXPECT_EQ(shots(), 0);

  Tap(kStart + 0.3f);
  RunSeconds(0.1f);
  // The shot lives outside the cannon's node but must go with it.
  cannon->SetActive(false);
  RunTicks();
  EXPECT_EQ(shots(), 0);
}

class KeypadTest : public TouchTest {
 protected:
  // Gives the members without the outer braces, so that Put can merge them into a thing and
  // Refusal can wrap them on their own. The slots at x = 2 and 4 hold the symbols 0 to 3.
  static std::string Members(std::string_view code) {
    const auto slot = [](int x) {
      return fmt::format(R"({{"at": [{}, 0, -1], "BoxCollider": {{}}, "InteractableCollection": "slot",
          "KeypadSlot": {{"startPos": "In", "endPos": "."}}, "children": [
            {{"children": [{{"name": "0"}}, {{"name": "1"}}, {{"name": "2"}}, {{"name": "3"}}]}}, {{"name": "In", "at": [0, 1]}}]}})",
                         x);
    };
    return fmt::format(R"("Keypad": {{"code": "{}"}}, "children": [{}, {}])", code, slot(2), slot(4));
  }
  void TapSlot(int slot, int times) {
    for (int i = 0; i < times; ++i) Tap({2 + 2 * slot, 0});
  }
  // The walk visits the holder of the symbols first, so its name is taken off and the active
  // symbols remain.
  List<std::string> Shown(int slot) const {
    List<std::string> names;
    lock->Child(slot)->Child(0)->Walk(Search::ActiveOnly, [&](Node& symbol) { names.push_back(symbol.name); });
    names.RemoveAt(0);
    return names;
  }

  // The code "b3" asks for symbol 1 in the first slot, as letters count from a = 0, and for symbol
  // 3 in the second.
  Ref<Node> lock = Put("lock", {0, 0}, Members("b3"));
  const int& opened = Count(Events().completeKeypad);
};

TEST_F(KeypadTest, SlidesCatchUpWithQuickTapsAndTheCodeOpensItOnce) {
  // Symbols wrap around after four, so five taps from 0 lead to 1.
  TapSlot(0, 5);
  TapSlot(1, 2);
  RunSeconds(1);
  EXPECT_THAT(Shown(0), ElementsAre("1"));
  EXPECT_EQ(opened, 0);
  // From 2 these taps pass 3 at the first and reach it again at the fifth, yet the lock opens a
  // single time.
  TapSlot(1, 5);
  RunSeconds(1);
  EXPECT_THAT(Shown(1), ElementsAre("3"));
  EXPECT_EQ(opened, 1);
}

TEST_F(KeypadTest, TheHintLeavesOnlyTheFirstWrongSlotTappable) {
  lock->Get<Keypad>()->ShowHint();
  // Ignored, as the first slot is still wrong. If it counted, two more taps on this slot would
  // already open the lock.
  TapSlot(1, 1);
  // The first tap sets the right symbol and so closes this slot. The second must not move it on.
  TapSlot(0, 2);
  TapSlot(1, 2);
  EXPECT_EQ(opened, 0);
  TapSlot(1, 1);
  EXPECT_EQ(opened, 1);
}

TEST_F(KeypadTest, ACodeThatCannotBeEnteredIsRefused) {
  // Too short for two slots, a character that stands for no symbol, and a 4 where the symbols end
  // at 3.
  for (const char* code : {"1", "1?", "14"})
    EXPECT_THAT(Refusal("{" + Members(code) + "}"), HasSubstr("code must")) << code;
}

}  // namespace
}  // namespace room
