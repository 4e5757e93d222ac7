/*
 * Builds small scenes from JSON and checks text from three sides: which link lies under a point,
 * which defects the shown texts report, and when glyphs get rasterised. The last test reads pixels
 * from screenshots, so the label, its quads, the glyph atlas and the camera all take part.
 */
#include "platform/text/text.h"

#include "platform/graphics/window.h"
#include "platform/text/glyph_atlas.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextTest = SceneTest;

// The box spans x 10 to 30, as 10 wide at scale 2 around 20. The points fall in the first link, in
// the plain "mm" between the links, in the second link, and above the line of text.
TEST_F(TextTest, FindsTheLinkUnderAPoint) {
  // The box starts at x = 10 in the world, and each link is about two ems long.
  const Ref<Text> label = Build(R"({"at": [20, 5], "scale": 2, "Text": {"size": 1, "box": [10, 2], "align": "Left",
      "text": "<link=\"terms\">mm</link>mm<link=privacy>mm</link>"}})")
                              ->Get<Text>();
  EXPECT_EQ(label->LinkAt({12, 5}), "terms");
  EXPECT_EQ(label->LinkAt({15.5f, 5}), std::nullopt);
  EXPECT_EQ(label->LinkAt({19, 5}), "privacy");
  EXPECT_EQ(label->LinkAt({19, 7}), std::nullopt);
}

TEST_F(TextTest, ReportsDefectsOfShownTextsAsTheyChange) {
  const Ref<Node> root = Build(R"({"name": "Menu", "children": [
      {"name": "Tight", "UiRect": "100x70", "Text": "Einstellungen"},
      {"name": "Odd", "Text": "\ue123"},
      {"name": "Hidden", "active": false, "Text": "\ue123"}]})");
  // The inactive node holds the same missing character as Odd but adds no entry.
  EXPECT_THAT(FindTextDefects(), ElementsAre(HasSubstr("Menu/Tight: \"Einstellungen\" does not fit"),
                                             HasSubstr("Menu/Odd: no font has U+E123")));
  root->Find("Tight")->Get<Text>()->text = "Menü";
  EXPECT_EQ(FindTextDefects().size(), 1u);
}

TEST_F(TextTest, RasterisesOnlyWhenDrawnAndDrawsChangedQuads) {
  Build(R"({"at": [0, 0, -10], "Camera": {"background": "#0000ff"}})");
  const Ref<Text> label =
      Build(R"({"Text": {"text": "<#ff0000>I", "size": 5, "outline": 0.15, "outlineColor": "#00ff00"}})")->Get<Text>();
  RunTicks();
  ASSERT_EQ(label->RebuildQuads().size(), 1u);
  EXPECT_EQ(GlyphAtlas::Instance().GlyphCount(), 0u);

  // Turns a distance from the middle in world units into a pixel: the view is 10 units high, so x
  // = 2 lies a fifth of the picture's height to the right.
  const auto colorAt = [](float x) {
    const Bitmap shot = TakeScreenshot();
    return shot.At(shot.size.x / 2 + static_cast<int>(x * static_cast<float>(shot.size.y) / 10), shot.size.y / 2);
  };
  const Rgba red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  EXPECT_EQ(colorAt(0), red);
  EXPECT_EQ(colorAt(0.75f), green);
  EXPECT_EQ(colorAt(2), blue);

  // The edit goes into the label's own quads, and the next screenshot draws them as they stand.
  // Rebuilding lays them out afresh and drops the shift.
  for (Vec2& corner : label->RebuildQuads()[0].corners) corner.x += 2;
  EXPECT_EQ(colorAt(2), red);
  label->RebuildQuads();
  EXPECT_EQ(colorAt(2), blue);
}

}  // namespace
}  // namespace platform
