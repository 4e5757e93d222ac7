/*
 * Feeds fake fingers to a canvas and checks which buttons, lists, bars and sliders react. Show
 * sets up the screen, the camera and the canvas, Listen makes the buttons write to one log, and
 * Drag and Tap play a gesture tick by tick. In the log "v" stands for a press, "^" for a release
 * and "!" for a click, each after the button's name.
 */
#include "platform/ui/pointer.h"

#include "platform/core/motion.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

// Half of the 2688 by 1242 screen that Show sets. Gestures add their points to it.
constexpr Vec2 kMiddle{1344, 621};

// A view 400 high onto content 1000 high, with a button at its top.
constexpr auto kList =
    R"({"name": "List", "UiRect": "400x400", "Mask": {}, "ScrollView": {"content": "Items", "verticalBar": "Bar"},
  "children": [{"name": "Items", "UiRect": "*x1000 top pivot:top", "children": [{"name": "A", "UiRect": "*x300 top", "Button": {}}]}]},
  {"name": "Bar", "UiRect": "40x400 300,0", "ScrollBar": {"vertical": true, "handle": "Thumb"}, "children": [{"name": "Thumb", "UiRect": "fill"}]})";

/// One screen pixel is one canvas pixel, and points are given from the middle.
class PointerTest : public SceneTest {
 protected:
  // The children are pasted into a JSON array, so the string may hold several nodes parted by
  // commas, or none. The camera shows 12.42 units over 1242 pixels, which makes 100 pixels a unit.
  void Show(std::string children) {
    Screen::SetSize(2688, 1242);
    Build(R"({"tag": "MainCamera", "Camera": {"orthographicSize": 6.21}})");
    Listen(Build(R"({"Canvas": {}, "children": [)" + children + "]}"));
  }
  // Makes the tree the one that the helpers search, so it must run again when a test builds a tree
  // of its own. The handlers keep a copy of the name, since the local variable is gone when they
  // run. The tick at the end lets the new tree settle before a finger comes down.
  void Listen(Ref<Node> tree) {
    root = tree;
    for (const auto& button : root->GetAllInChildren<Button>()) {
      const std::string name = button->node().name;
      button->onPress.Add([=, this] { heard += name + "v "; });
      button->onRelease.Add([=, this] { heard += name + "^ "; });
      button->onClick.Add([=, this] { heard += name + "! "; });
    }
    RunTicks();
  }
  // The finger moves in equal steps and reaches the target exactly at the last one. With no ticks
  // it goes down and up on the spot, which is a tap. Resting ticks hold it still before the lift,
  // so that a list is not thrown.
  void Drag(Vec2 from, Vec2 to, int ticks, int restingTicks = 0) {
    InputFeed::Press(kMiddle + from);
    RunTicks();
    for (int tick = 1; tick <= ticks; ++tick) {
      InputFeed::Move(kMiddle + Lerp(from, to, float(tick) / ticks));
      RunTicks();
    }
    RunTicks(restingTicks);
    InputFeed::Release(kMiddle + to);
    RunTicks();
  }
  std::string Tap(Vec2 point) {
    heard.clear();
    Drag(point, point, 0);
    return heard;
  }
  template <class T>
  Ref<T> The() {
    return root->GetInChildren<T>();
  }
  // Zero shows the top of the content, and 600 its end, as 1000 of content pass through a view of
  // 400.
  float Scrolled() { return The<ScrollView>()->content->AnchoredPosition().y; }

  Ref<Node> root;
  std::string heard;
};

TEST_F(PointerTest, WhatIsInFrontDecidesWhoHearsATap) {
  // Each front node comes after A, so it is drawn over it, and the tap lands in the middle. A bare
  // image lets the tap through, and a button that is switched off still swallows it. A front node
  // scaled to nothing, cut away by its mask or sorted below A does not stand in the way.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": "B", "UiRect": "50x50", "Button": {}})", "Bv B^ B! "},
      {R"({"UiRect": "fill", "Image": {}})", "Av A^ A! "},
      {R"({"UiRect": "fill", "TouchBlocker": {}})", ""},
      {R"({"UiRect": "fill", "Button": {"interactable": false}})", ""},
      {R"({"UiRect": "fill", "Button": {}, "CanvasGroup": {"interactable": false}})", ""},
      {R"({"UiRect": "fill", "Button": {}, "CanvasGroup": {"blocksTouches": false}})", "Av A^ A! "},
      {R"({"UiRect": "50x50 500,0", "scale": 0, "Button": {}})", "Av A^ A! "},
      {R"({"UiRect": "50x50 500,0", "Mask": {}, "children": [{"UiRect": "2000x2000", "Button": {}}]})", "Av A^ A! "},
      {R"({"UiRect": "fill", "Canvas": {"sortingOrder": -1}, "Button": {}})", "Av A^ A! "},
  };
  for (const auto& [front, expected] : cases) {
    Show(R"({"name": "A", "UiRect": "200x200", "Button": {}}, )" + front);
    EXPECT_EQ(Tap({0, 0}), expected) << front;
    // The old canvas must go, or its buttons would still lie under the next case's tap.
    DestroyNow(root);
  }
}

TEST_F(PointerTest, LiftingElsewhereOrLosingTheTouchClicksNothing) {
  Show(R"({"name": "A", "UiRect": "200x200", "scale": 2, "Button": {}})");
  // At scale 2 the button reaches 200 pixels from the middle, so the finger lifts well outside it
  // and the log has no "!".
  Drag({0, 0}, {500, 0}, 3);
  InputFeed::Press(kMiddle);
  RunTicks(10);
  EXPECT_LT(root->Child(0)->LocalScale().x, 1.9f);
  // Going to the background takes the touch away without a lift: the button hears a release but no
  // click, and springs back to its full scale of 2.
  InputFeed::SetInBackground(true);
  RunSeconds(1);
  EXPECT_EQ(heard, "Av A^ Av A^ ");
  EXPECT_EQ(root->Child(0)->LocalScale().x, 2);
}

TEST_F(PointerTest, AButtonMayDestroyItsCanvas) {
  Show(R"({"name": "A", "UiRect": "200x200", "Button": {}})");
  // Added after the logging handler, so the press is in the log before the tree goes. The release
  // must still be heard, and no click may follow.
  The<Button>()->onPress.Add([this] { DestroyNow(root); });
  EXPECT_EQ(Tap({0, 0}), "Av A^ ");
}

TEST_F(PointerTest, AButtonInAListTakesTapsButLeavesDragsToIt) {
  Show(kList);
  EXPECT_EQ(Tap({0, 50}), "Av A^ A! ");
  heard.clear();
  // The 30 ticks at rest take the speed out of the drag, so that the list stays where the finger
  // left it. The button is let go without a click once the list takes over.
  Drag({0, 0}, {0, 150}, 5, 30);
  RunSeconds(1);
  EXPECT_EQ(heard, "Av A^ ");
  EXPECT_NEAR(Scrolled(), 120, 0.1f);  // the first 30 pixels told it from a tap
  // The bar's value runs from 1 at the top to 0 at the end: 1 - 120 / 600 = 0.8.
  EXPECT_NEAR(The<ScrollBar>()->Value(), 0.8f, 0.001f);
}

TEST_F(PointerTest, AThrowGlidesOnAndComesToRestAtTheEnd) {
  Show(kList);
  Drag({0, -150}, {0, 150}, 6);
  // The finger travels 300 pixels, so anything near 600 must come from the glide after the lift.
  EXPECT_LT(Scrolled(), 350);
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 600, 0.01f);
}

// What goes on moving by itself after the finger lifts is drawn at the full rate until it rests, then calm returns.
TEST_F(PointerTest, WhatMovesOnAfterTheFingerLiftsKeepsTheFullRate) {
  const struct {
    const char* what;
    std::string tree;
    Vec2 from, to;
    int heldTicks;
    std::function<float()> place;
  } cases[] = {
      {"a thrown list", kList, {0, -150}, {0, 150}, 0, [this] { return Scrolled(); }},
      {"a list pulled past its end", kList, {0, 0}, {0, -200}, 0, [this] { return Scrolled(); }},
      {"a button springing back",
       R"({"name": "A", "UiRect": "200x200", "Button": {"pressedScale": 0.9}})",
       {0, 0},
       {0, 0},
       10,
       [this] { return root->Child(0)->LocalScale().x; }},
  };
  for (const auto& [what, tree, from, to, heldTicks, place] : cases) {
    Show(tree);
    Drag(from, to, 6, heldTicks);
    int moving = 0, calm = 0;
    // Ends after 30 ticks in a row without a change. Any movement starts the count again, so a
    // short pause in a spring is not taken for rest. The comparison is exact, so the motion has to
    // settle on one value.
    for (int still = 0; still < 30;) {
      const float before = place();
      RunTicks();
      if (place() == before) {
        ++still;
        continue;
      }
      still = 0;
      ++moving;
      calm += Motion::Calm();
    }
    // Guards the next check, which would pass by itself if nothing had moved.
    EXPECT_GT(moving, 10) << what;
    EXPECT_EQ(calm, 0) << what << ": ticks of motion at the calm rate";
    EXPECT_TRUE(Motion::Calm()) << what << " at rest";
    DestroyNow(root);
  }
}

TEST_F(PointerTest, TheBarMovesTheListAtOnceAndShrunkContentComesBack) {
  Show(kList);
  The<ScrollBar>()->SetValue(0.5f);
  EXPECT_NEAR(Scrolled(), 300, 0.01f);
  // The thumb is 400 * 400 / 1000 = 160 long, which leaves 240 of the bar's 400. Moving it 120
  // down is half of that, from 0.5 to the end.
  Drag({300, 10}, {300, -110}, 2);  // the thumb has 240 pixels to travel
  EXPECT_NEAR(Scrolled(), 600, 0.1f);

  // The content is now shorter than the view and must return to the top, even with vertical
  // scrolling turned off.
  The<ScrollView>()->vertical = false;
  The<ScrollView>()->content->SetSizeDelta({0, 300});
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(PointerTest, ASliderJumpsToTheFingerAndStopsAtItsEnds) {
  Show(R"({"UiRect": "400x60", "Slider": {"minValue": 2, "maxValue": 10}})");
  // The slider runs from -200 to 200, so 100 is three quarters along: 2 + 0.75 * 8 = 8.
  Tap({100, 0});
  EXPECT_NEAR(The<Slider>()->Value(), 8, 0.001f);
  Drag({0, 0}, {-900, 300}, 3);
  EXPECT_EQ(The<Slider>()->Value(), 2);
}

TEST_F(PointerTest, ACanvasOnAQuadIsTouchedThroughIt) {
  Show("");
  Listen(Build(R"({"children": [
    {"name": "PageCamera", "at": [100, 0], "Camera": {"textureOnly": true}},
    {"at": [4, 0], "Surface": {"source": "PageCamera", "resolution": [2000, 1000], "size": [8, 4], "touchedCanvas": "Page"}},
    {"name": "Page", "Canvas": {"camera": "PageCamera"}, "children": [{"name": "A", "UiRect": "1344x672 top-right", "Button": {}}]}]})"));
  // The quad covers 0 to 800 by -200 to 200 pixels from the middle, and the button fills its upper
  // right quarter, with its centre at 600, 100. The second tap hits the empty lower half, and the
  // third misses the quad.
  EXPECT_EQ(Tap({600, 100}), "Av A^ A! ");
  EXPECT_EQ(Tap({600, -100}), "");
  EXPECT_EQ(Tap({900, 100}), "");
  EXPECT_LT(Distance(*ScreenPointOf(*root->FindDescendant("A")), kMiddle + Vec2(600, 100)), 0.1f);
}

}  // namespace
