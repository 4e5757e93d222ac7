/*
 * Checks the boxes that must be drawn again when one recorded frame follows another. Each test
 * builds frames from squares, turns them into draw lists, and compares the two lists with a limit
 * on the number of boxes. The boxes must cover every change without growing much beyond it, and
 * become the whole picture when the change is global or boxes would save too little.
 */
#include "platform/graphics/changed_area.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

/// A frame made of squares, each a batch of two triangles.
struct Frame {
  struct Square {
    glm::vec2 at;
    float side = 10;
    Rgba color = Rgba(255);
    Fill fill;
  };
  std::vector<Square> squares;
  Pixels size{200, 100};

  DrawList List() const {
    DrawList list;
    list.size = size;
    list.Clear({0, 0, 0, 1});
    for (const Square& square : squares) {
      // A stencil clear has no geometry, so its batch carries no corners or indices.
      if (square.fill.stencil == Fill::Stencil::Clear) {
        list.batches.push_back({.fill = square.fill});
        continue;
      }
      // Indices count from the start of the shared corner list, so each square's are offset by the
      // corners already there.
      const auto first = static_cast<uint32_t>(list.corners.size());
      for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        list.corners.push_back({square.at + corner * square.side, corner, square.color});
      }
      list.batches.push_back({.fill = square.fill, .first = static_cast<uint32_t>(list.indices.size()), .count = 6});
      for (const uint32_t index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + index);
    }
    return list;
  }
};

// The area must lie within a single box; two boxes that cover it only together do not count.
bool Covers(const std::vector<PixelBox>& boxes, glm::vec2 low, glm::vec2 high) {
  return std::ranges::any_of(
      boxes, [&](PixelBox box) { return box.x <= low.x && box.y <= low.y && box.z >= high.x && box.w >= high.y; });
}

// Pixels where boxes overlap are counted once for each box, so the sum is an upper bound on the
// area.
int64_t PixelCount(const std::vector<PixelBox>& boxes) {
  int64_t sum = 0;
  for (const PixelBox& box : boxes) sum += static_cast<int64_t>(box.z - box.x) * (box.w - box.y);
  return sum;
}

const PixelBox kWhole{0, 0, 200, 100};

// Squares 10 wide stand 3 apart, so each overlaps its neighbours and draw order matters. The last
// starts at 177 and ends at 187, inside the 200 wide frame.
Frame Scene() {
  Frame frame;
  // A row of overlapping squares, each of its own colour.
  for (int i = 0; i < 60; ++i) frame.squares.push_back({.at = {3.f * i, 40}, .color = Rgba(255, 4 * i, 0, 255)});
  return frame;
}

TEST(ChangedArea, AlikeFramesNeedNothing) {
  EXPECT_THAT(ChangedArea(Scene().List(), Scene().List(), 6), testing::IsEmpty());
}

// Each change must be covered where it was and where it is, and nothing much beyond.
TEST(ChangedArea, CoversWhatChangedAndLittleElse) {
  struct Case {
    const char* what;
    std::function<void(Frame&)> change;
    glm::vec2 low, high;  // what must be covered
  };
  // The areas follow from square i starting at x = 3i. Square 20 spans 60 to 70 and drops from y
  // 40 to 70, so 40 to 80 must be covered. Swapping 3 and 4 matters only where they overlap, from
  // 12 to 19.
  const std::vector<Case> cases = {
      {"one moved", [](Frame& f) { f.squares[20].at.y += 30; }, {60, 40}, {70, 80}},
      {"one recoloured", [](Frame& f) { f.squares[5].color = Rgba(255, 0, 0, 255); }, {15, 40}, {25, 50}},
      {"one retextured", [](Frame& f) { f.squares[7].fill.stamp = 9; }, {21, 40}, {31, 50}},
      {"one added", [](Frame& f) { f.squares.insert(f.squares.begin() + 30, {.at = {100, 5}}); }, {100, 5}, {110, 15}},
      {"one taken away", [](Frame& f) { f.squares.erase(f.squares.begin() + 10); }, {30, 40}, {40, 50}},
      {"two swapped", [](Frame& f) { std::swap(f.squares[3], f.squares[4]); }, {12, 40}, {19, 50}},
      {"clipped", [](Frame& f) { f.squares[40].fill.clip = glm::vec4(0, 0, 125, 45); }, {120, 45}, {125, 50}},
  };
  for (const Case& test : cases) {
    Frame after = Scene();
    test.change(after);
    const std::vector<PixelBox> boxes = ChangedArea(Scene().List(), after.List(), 6);
    EXPECT_TRUE(Covers(boxes, test.low, test.high)) << test.what;
    // The limit is a tenth of the 200 by 100 frame.
    EXPECT_LT(PixelCount(boxes), 2000) << test.what;
  }
}

TEST(ChangedArea, ClippedOutOfSightChangesNothing) {
  Frame before = Scene(), after = Scene();
  // Square 40 starts at x = 120, well right of the clip's edge at 50, so its move is invisible.
  before.squares[40].fill.clip = after.squares[40].fill.clip = glm::vec4(0, 0, 50, 100);
  after.squares[40].at.y += 5;
  EXPECT_THAT(ChangedArea(before.List(), after.List(), 6), testing::IsEmpty());
}

TEST(ChangedArea, WholeWhenTheGroundShifts) {
  Frame cleared = Scene();
  cleared.squares.insert(cleared.squares.begin() + 5, {.fill = {.stencil = Fill::Stencil::Clear}});
  DrawList larger = Scene().List(), darker = Scene().List();
  larger.size = {201, 100};
  darker.background = {0.5f, 0, 0, 1};
  EXPECT_THAT(ChangedArea(DrawList{}, Scene().List(), 6), testing::ElementsAre(kWhole));
  EXPECT_THAT(ChangedArea(Scene().List(), darker, 6), testing::ElementsAre(kWhole));
  EXPECT_THAT(ChangedArea(Scene().List(), cleared.List(), 6), testing::ElementsAre(kWhole));
  // The box takes the size of the new frame, not the old.
  EXPECT_THAT(ChangedArea(Scene().List(), larger, 6), testing::ElementsAre(PixelBox(0, 0, 201, 100)));
}

// Motes all over the screen: no more boxes than asked for, every change in one, and the whole once that is cheaper.
TEST(ChangedArea, ScatteredChangesKeepToTheBoxesAllowed) {
  Frame before = Scene();
  before.size = {800, 400};
  // The motes form three rows of four, so one flat box per row is enough: about 579 by 2 pixels
  // each, some 3,500 in all against a limit of 16,000. A single box around them would take most of
  // the screen.
  for (int i = 0; i < 12; ++i) before.squares.push_back({.at = {64.f * i, 2.f + 190 * (i % 3)}, .side = 2});
  Frame after = before;
  for (size_t i = 60; i < after.squares.size(); ++i) after.squares[i].at.x += 1;
  const std::vector<PixelBox> boxes = ChangedArea(before.List(), after.List(), 3);
  EXPECT_LE(boxes.size(), 3u);
  for (size_t i = 60; i < after.squares.size(); ++i) {
    EXPECT_TRUE(Covers(boxes, after.squares[i].at, after.squares[i].at + 2.f)) << i;
    EXPECT_TRUE(Covers(boxes, before.squares[i].at, before.squares[i].at + 2.f)) << i;
  }
  EXPECT_LT(PixelCount(boxes), 800 * 400 / 20);

  // Each tile's old and new places span 42 by 42 pixels. Pairing the eight to fit four boxes gives
  // about 4 times 92 by 42, over three quarters of the frame, so the whole is expected instead.
  Frame tiles;
  for (int i = 0; i < 8; ++i) tiles.squares.push_back({.at = {50.f * (i % 4), 50.f * (i / 4)}, .side = 40});
  Frame shaken = tiles;
  for (Frame::Square& square : shaken.squares) square.at += 2.f;
  EXPECT_THAT(ChangedArea(tiles.List(), shaken.List(), 4), testing::ElementsAre(kWhole));
}

}  // namespace
}  // namespace platform
