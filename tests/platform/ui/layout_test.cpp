/*
 * Checks where rectangles end up in the world after their one-line description, resizing, cloning,
 * rows, grids and canvases have had their say. Trees are built from JSON, and Edges and Are
 * compare the four sides within 0.001. A rectangle without a parent is centred on its position, so
 * a 1000x600 one at the origin runs from -500 to 500 and from -300 to 300.
 */
#include "platform/ui/layout.h"

#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/scene_test.h"

using namespace platform;

namespace {

// Left, bottom, right and top, in the world.
auto Edges(Ref<Node> node) {
  const Rect rect = node->Get<UiRect>()->WorldRect();
  return std::array{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

auto Are(float left, float bottom, float right, float top) {
  return testing::Pointwise(testing::FloatNear(0.001f), std::array{left, bottom, right, top});
}

using LayoutTest = SceneTest;

// The parent covers 0 to 1000 by 0 to 600, so the expected edges read as distances from its lower
// left corner. "*" takes the parent's length plus what follows: "*-80" is 920 wide, from 40 to
// 960. Four numbers after "fill" are the insets from left, bottom, right and top, which gives 1000
// - 30 = 970 on the right. A pivot changes no edge here.
TEST_F(LayoutTest, OneLinePlacesARectangle) {
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {"200x100", {400, 250, 600, 350}},
      {"200x100 top-right -30,-10", {770, 490, 970, 590}},
      {"200x100 top-right -30,-10 pivot:bottom-left", {770, 490, 970, 590}},
      {"*-80x120 bottom 0,5", {40, 5, 960, 125}},
      {"90x*+20 left", {0, -10, 90, 610}},
      {"fill 40,20", {40, 20, 960, 580}},
      {"fill 10,20,30,40 pivot:top", {10, 20, 970, 560}},
  };
  for (const auto& [line, edges] : cases) {
    const auto parent = Build(R"({"UiRect": "1000x600 500,300", "children": [{"UiRect": ")" + line + R"("}]})");
    EXPECT_THAT(Edges(parent->Child(0)), Are(edges[0], edges[1], edges[2], edges[3])) << line;
  }
  EXPECT_THAT(Refusal(R"({"UiRect": "200x100 tpo"})"), testing::HasSubstr("tpo"));
}

TEST_F(LayoutTest, AMovedNodeKeepsItsDistanceFromItsAnchorThroughResizingAndCloning) {
  const auto parent = Build(R"({"UiRect": "1000x600", "children": [{"active": false, "UiRect": "100x100 right"}]})");
  parent->Child(0)->SetPosition({400, 0, 0});
  // The right anchor is at x = 500, and 400 - 500 = -100. That distance is what survives: in the
  // parent of 2000 the middle goes to 1000 - 100 = 900, and in the clone's parent of 400 to 200 -
  // 100 = 100.
  EXPECT_EQ(parent->Child(0)->Get<UiRect>()->AnchoredPosition(), Vec2(-100, 0));

  parent->Get<UiRect>()->SetSize({2000, 600});
  EXPECT_THAT(Edges(parent->Child(0)), Are(850, -50, 950, 50));
  const auto copy = Clone(*parent->Child(0), Build(R"({"UiRect": "400x400"})"));
  copy->SetActive(true);
  EXPECT_THAT(Edges(copy), Are(50, -50, 150, 50));
}

TEST_F(LayoutTest, ASleepingTreeWakesFittedToARectangleThatWasFittedAlone) {
  const auto root = Build(R"({"UiRect": "1000x600", "children": [{"UiRect": "fill", "children": [
      {"active": false, "UiRect": "fill", "children": [{"UiRect": "fill 10"}]}]}]})");
  // As a row or column fits a child into its share, which leaves what is below the child to the child.
  root->Child(0)->Get<UiRect>()->FitInto({{-250, -300}, {250, 300}});
  // The innermost rectangle must come out 10 inside the 500 wide one given to FitInto, not inside
  // the 1000 of the root, although it slept while that was set.
  root->Child(0)->Child(0)->SetActive(true);
  EXPECT_THAT(Edges(root->Child(0)->Child(0)->Child(0)), Are(-240, -290, 240, 290));
}

// The minimum offset moves the left edge to -500 + 112 = -388, and the maximum offset moves the
// right edge to 500 - 132 = 368. Neither call may disturb what the other has set.
TEST_F(LayoutTest, OffsetsMoveOneCornerEach) {
  const auto panel = Build(R"({"UiRect": "1000x600", "children": [{"UiRect": "fill"}]})")->Child(0);
  panel->Get<UiRect>()->SetOffsetMin({112, 0});
  panel->Get<UiRect>()->SetOffsetMax({-132, 0});
  EXPECT_THAT(Edges(panel), Are(-388, -300, 368, 300));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenAndGrowsFromItsPivot) {
  const auto column = Build(R"({"UiRect": "200x0 pivot:top", "ColumnLayout": {"fit": true, "spacing": 10, "padding": 5},
    "children": [{"UiRect": "*x100"}, {"UiRect": "*x70", "active": false}, {"UiRect": "9x9 free"}, {"UiRect": "50x30"}]})");
  RebuildLayout(*column);
  // The height is 5 + 100 + 10 + 30 + 5 = 150, without the inactive and the free child. With its
  // pivot at the top the column keeps y = 0 and grows downwards.
  EXPECT_THAT(Edges(column), Are(-100, -150, 100, 0));
  EXPECT_THAT(Edges(column->Child(0)), Are(-100, -105, 100, -5));
  EXPECT_THAT(Edges(column->Child(3)), Are(-25, -145, 25, -115));
}

TEST_F(LayoutTest, AGridOfRowsFillsColumnByColumn) {
  const auto grid = Build(R"({"UiRect": "0x110 pivot:left",
    "GridLayout": {"fit": true, "rows": 2, "cellSize": [80, 50], "spacing": 10},
    "children": [{"UiRect": "1x1"}, {"UiRect": "1x1"}, {"UiRect": "1x1"}]})");
  RebuildLayout(*grid);
  // Three cells in two rows need two columns, so the width is 80 + 10 + 80 = 170, growing
  // rightwards from the pivot. The second child goes below the first, and the third starts the
  // next column.
  EXPECT_THAT(Edges(grid), Are(0, -55, 170, 55));
  EXPECT_THAT(Edges(grid->Child(1)), Are(0, -55, 80, -5));
  EXPECT_THAT(Edges(grid->Child(2)), Are(90, 5, 170, 55));
}

TEST_F(LayoutTest, ACanvasFollowsItsCameraAndTheScreen) {
  const auto camera = Build(R"({"Camera": {"orthographicSize": 5}})");
  const auto corner = Build(R"({"Canvas": {}, "children": [{"UiRect": "672x672 top-right"}]})")->Child(0);
  Screen::SetSize(2000, 1000);
  camera->SetPosition({3, 0, -10});
  RunTicks();
  // The view is 20 wide around x = 3, so its right edge is at 13. The 672 of the child are a
  // quarter of the canvas's width on both screens: 20 / 4 = 5 here, and 12 / 4 = 3 on the narrower
  // one.
  EXPECT_THAT(Edges(corner), Are(8, 0, 13, 5));
  Screen::SetSize(1200, 1000);
  RunTicks();
  EXPECT_THAT(Edges(corner), Are(6, 2, 9, 5));
}

TEST_F(LayoutTest, GroupsAndMasksMultiplyDownTheBranchAndEndWithIt) {
  const auto canvas = Build(R"({"Canvas": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
    {"UiRect": "100x100", "Mask": {"alpha": 0.5}, "children": [
      {"UiRect": "100x100 60,0", "Mask": {}, "children": [{"name": "Inside", "Image": {}}]}]},
    {"name": "After", "Image": {}}]})");
  const auto inside = canvas->FindDescendant("Inside")->Get<Image>(), after = canvas->Find("After")->Get<Image>();
  RunTicks();
  SortCanvases();  // as drawing a frame does
  EXPECT_EQ(inside->onCanvas->alpha, 0.25f);
  // The outer mask ends at x = 50 and the inner one, centred on 60, starts at 10, so what is left
  // is their overlap.
  EXPECT_EQ(inside->onCanvas->clip, Rect({10, -50}, {50, 50}));
  EXPECT_FALSE(after->onCanvas->clip);
  EXPECT_GT(after->onCanvas->sequence, inside->onCanvas->sequence);

  // Without a parent the image is under no canvas any more, and the next sort must clear what it
  // kept from the old one.
  after->node().SetParent({});
  RunTicks();
  SortCanvases();
  EXPECT_FALSE(after->onCanvas);
}

}  // namespace
