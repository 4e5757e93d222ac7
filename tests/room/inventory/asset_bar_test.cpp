/*
 * Plays the asset bar by touch: things in the room are tapped to collect them, then their slots
 * are pulled or tapped to use the items on targets. The fixture's helpers add the waits that
 * flights and drops need, so a test can read the outcome straight from scene nodes, from the bar's
 * selection and from the recorded reactions. Where timing itself is the subject, the tests sample
 * at fixed moments instead.
 */
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "room/inventory/inventory_object_collection.h"
#include "room/touch_test.h"
#include "shell/countdown/timer_controller.h"

namespace room {
namespace {

using testing::ElementsAre;

class AssetBarTest : public TouchTest {
 protected:
  static AssetBar& Bar() { return *AssetBar::instance; }
  static Ref<Node> Slot(std::string_view name) { return Bar().GetAssetInAssetbar(name)->node(); }
  // Read afresh on each call, since slots move when the bar scrolls or loses an item.
  static Vec2 At(std::string_view slot) { return Slot(slot)->Position(); }

  // All taps come first and share one wait; a flight is over within 1.2 seconds, as the first test
  // samples it.
  void Collect(const List<std::string>& names) {
    for (const std::string& name : names) Tap(Thing(name)->Position());
    RunSeconds(2);
  }
  void PullTo(std::string_view slot, List<Vec2> path) {
    // Two units to the left exceed the pull of about one unit that takes an item out, so the item
    // is in hand before the path begins. An empty path is just this pull and a release.
    path.insert(path.begin(), {At(slot), At(slot) - Vec2(2, 0)});
    Drag(path);
    RunTicks();
  }
  /// The bar from the top, with "-" for a divider.
  std::string Shown() const {
    List<std::string> names;
    for (const auto& child : Named("AssetBarAssets")->Children()) {
      // Inactive children are skipped; an active one without a collection counts as a divider.
      if (child->IsActive()) names.push_back(child->Get<InventoryObjectCollection>() ? child->name : "-");
    }
    return Join(names, " ");
  }
  // 1 is the top of the bar, 0 its bottom.
  float Scrolled() const { return Named("ScrollBar")->Get<ScrollBar>()->Value(); }
};

TEST_F(AssetBarTest, ACollectedThingFliesToItsSlotAndShowsThere) {
  const Ref<Node> key = Thing("key");
  const Ref<Image> icon = Slot("key")->FindDescendant("Icon")->Get<Image>();
  const Vec3 start = key->Position();
  Tap(start);
  // The thing first grows in place, then flies. The samples at 0.2, 0.6 and 1.2 seconds catch
  // growth, flight and landing; the icon stays transparent until the last.
  RunSeconds(0.2f);
  EXPECT_EQ(key->Position(), start);
  EXPECT_GT(key->LocalScale().x, 1.6f);
  RunSeconds(0.4f);
  EXPECT_GT(key->Position().x, start.x + 5);
  EXPECT_EQ(icon->color.a, 0);
  RunSeconds(0.6f);
  EXPECT_FALSE(key->IsActive());
  EXPECT_LT(Distance(Vec2(key->Position()), At("key")), 0.01f);
  EXPECT_EQ(icon->color.a, 1);
}

TEST_F(AssetBarTest, AFlightFromVeryFarStillLands) {
  Thing("key")->SetPosition({-200, 0, 0});
  Bar().MoveToAssetbar(Thing("key")->Get<InteractableObject>());
  RunSeconds(5);
  EXPECT_TRUE(Bar().GetAssetInAssetbar("key")->isComplete());
}

TEST_F(AssetBarTest, AWrongDropKeepsTheItemAndTheLastGoodOneRemovesIt) {
  Collect({"ball", "coin", "key"});
  EXPECT_EQ(Shown(), "ball - coin - key");
  // Passing over the chest does not count, only the release at the door. The coin then takes two
  // drops on the chest: the first changes nothing in the bar, the second removes the slot together
  // with one divider.
  PullTo("coin", {kChest, kDoor});
  PullTo("coin", {kChest});
  EXPECT_EQ(Shown(), "ball - coin - key");
  EXPECT_FALSE(Thing("coin")->IsActive() || Bar().selected);
  PullTo("coin", {kChest});
  EXPECT_EQ(Shown(), "ball - key");
  EXPECT_THAT(reactions, ElementsAre("coin_chest"));
  EXPECT_TRUE(InputManager::instance->IsZoomEnabled()) << "the slot was gone before it heard the finger lift";
}

TEST_F(AssetBarTest, OverTwoTargetsTheFirstEnteredThatAcceptsWins) {
  // A point over both chest and door, reached by way of the chest. The chest does not take the
  // key, so the door gets it; the ball goes to the chest.
  const Vec2 both{-5.1f, 1};
  Collect({"ball", "key"});
  PullTo("key", {kChest, both});
  PullTo("ball", {kChest, both});
  EXPECT_THAT(reactions, ElementsAre("key_door", "ball_chest"));
}

TEST_F(AssetBarTest, ATargetThatTheItemLayOnIsForgottenOnceItIsCollected) {
  Thing("key")->SetPosition(Vec3(kDoor, -1));
  // Lets the overlap of key and door register, so that there is something to forget.
  RunTicks(2);
  Collect({"key"});
  PullTo("key", {kBareWall});
  EXPECT_THAT(reactions, ElementsAre());
}

TEST_F(AssetBarTest, ASideEffectDoesNotUseTheItemUp) {
  Collect({"flag"});
  PullTo("flag", {kDoor});
  EXPECT_THAT(reactions, ElementsAre("wave"));
  EXPECT_EQ(Shown(), "flag");
}

TEST_F(AssetBarTest, ATapOnATargetDropsTheSelectedItemInPlaceOfAClick) {
  Collect({"key"});
  Tap(At("key"));
  // A second tap on the selected slot deselects it.
  Tap(At("key"));
  EXPECT_FALSE(Bar().selected);
  Tap(At("key"));
  // A wrong target leaves the selection as it was.
  Tap(kChest);
  EXPECT_TRUE(Bar().selected == Slot("key"));
  Tap(kDoor);
  RunSeconds(0.5f);
  EXPECT_THAT(reactions, ElementsAre("key_door"));
  EXPECT_EQ(Named("Select")->Get<Image>()->color.a, 0);
  // With nothing selected the door answers a plain click with "knock"; the drop before must not
  // have caused one.
  Tap(kDoor);
  EXPECT_THAT(reactions, ElementsAre("key_door", "knock"));
}

TEST_F(AssetBarTest, APressOnTheBackgroundTakesTheSelectedItemInHand) {
  Collect({"key"});
  Tap(At("key"));
  Drag({kBareWall, kDoor});
  EXPECT_THAT(reactions, ElementsAre("key_door"));
}

TEST_F(AssetBarTest, OnlyALongEnoughPullToTheLeftTakesAnItemOut) {
  Collect({"key"});
  // The limit is one unit to the left: 0.98 is too short, 1.02 enough, and 4 units down do not
  // count.
  for (const auto& [pull, taken] : {std::pair(Vec2(-0.98f, 0), false), {{0, -4}, false}, {{-1.02f, 0}, true}}) {
    const Vec2 from = At("key");
    Press(from);
    Move(from + pull);
    // Asked while the finger is still down, because the thing is hidden again after a drop.
    EXPECT_EQ(Thing("key")->IsActive(), taken) << pull.x;
    Release();
  }
}

TEST_F(AssetBarTest, ABlockDuringThePressLeavesNoItemHangingInTheRoom) {
  Collect({"key"});
  Press(At("key"));
  Hub().DisableInputs();
  Move(kBareWall);
  Release();
  EXPECT_FALSE(Thing("key")->IsActive());
}

TEST_F(AssetBarTest, AnItemOfPiecesCountsThemAndIsUselessUntilWhole) {
  const Ref<Text> counter = Slot("torch")->Find("Counter")->Get<Text>();
  // The torch consists of cell and bulb. Its slot appears with the first piece and keeps that
  // place, hence "torch - key" although the bulb came last.
  Collect({"cell"});
  EXPECT_EQ(counter->text, "1/2");
  Tap(At("torch"));
  PullTo("torch", {});
  EXPECT_FALSE(Bar().selected);
  Collect({"key", "bulb"});
  EXPECT_EQ(counter->text, "2/2");
  EXPECT_EQ(Shown(), "torch - key");
  Tap(At("torch"));
  EXPECT_TRUE(Bar().selected == Slot("torch"));
}

TEST_F(AssetBarTest, ItScrollsToNewItemsByArrowsAndForHints) {
  Collect({"key", "coin", "ball"});
  const Vec2 top = At("key"), bottom = At("ball");
  // Three slots fit without scrolling; the fourth and fifth need it.
  EXPECT_FALSE(Named("ScrollView")->Get<ScrollView>()->vertical);
  Collect({"flag"});
  Collect({"bulb"});
  // The newest slot has scrolled to where the third one was.
  EXPECT_NEAR(At("torch").y, bottom.y, 0.5);

  Named("ScrollBar")->Get<ScrollBar>()->SetValue(0);
  Tap(Named("ArrowUp")->Position());
  RunSeconds(0.5f);
  // One tap on the arrow moves by one slot: from ball, flag, torch to coin, ball, flag.
  EXPECT_NEAR(At("coin").y, top.y, 0.01);

  // The key's slot is now above the visible part, so the answer is the top position, and the bar
  // scrolls up to it.
  EXPECT_EQ(Bar().returnPos(Slot("key"), true), Named("TopPosition")->Position());
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 1, 0.001);
}

TEST_F(AssetBarTest, ScrollingToASlotEndsWhenTheSlotIsGone) {
  Collect({"key", "coin", "ball", "flag"});
  Named("ScrollBar")->Get<ScrollBar>()->SetValue(1);
  Bar().MoveUpToView(Slot("flag"));
  // Only two ticks, so the slot is destroyed while the scroll is under way. A scroll that went on
  // would pull the bar away from the 1 set below.
  RunTicks(2);
  DestroyNow(Slot("flag"));
  RunTicks(2);
  Named("ScrollBar")->Get<ScrollBar>()->SetValue(1);
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 1, 0.001);
}

TEST_F(AssetBarTest, TheCountdownLayoutIsTheAuthoredOne) {
  for (const char* name : {"TopPosition", "BottomPosition", "Bar", "ScrollView", "UpArrowHolder", "DownArrowHolder"}) {
    const Vec3 authored = Named(name)->LocalPosition();
    // Moved off first, so that only a real restoring of the layout can pass.
    Named(name)->SetLocalPosition(authored + Vec3(9, 9, 0));
    shell::TimerController::timerStop->Raise();
    EXPECT_LT(Distance(Named(name)->LocalPosition(), authored), 0.05f) << name;
  }
}

}  // namespace
}  // namespace room
