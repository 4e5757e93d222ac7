/*
 * Checks the making of glyph images and their places in the atlas. The distance transform is
 * compared with a search through every seed, and images made from a font file are compared before
 * and after its pages are dropped from memory. The atlas test makes its own launches by resetting
 * the statics, then reads each glyph back from its page and compares it with a fresh image.
 */
#include "platform/text/glyph_atlas.h"

#include <hb.h>

#include <fstream>

#include "platform/core/mapped_files.h"
#include "platform/core/static.h"
#include "platform/text/glyph_image.h"
#include "support/scene_test.h"

namespace platform {
namespace {

TEST(GlyphImage, DistanceTransformFindsTheNearestSeedWithItsHeight) {
  struct Case {
    const char* name;
    glm::ivec2 size;
    std::vector<float> seeds;  // row by row; 0 is no seed, else the seed's height plus one
  };
  const Case cases[] = {
      {"one seed in a corner", {4, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.1f}},
      {"a column without seeds, and a tie that the lower height wins",
       {3, 5},
       {1.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.05f, 0, 1}},
      {"seeds of every height in a long row",
       {9, 2},
       {1, 0, 1.24f, 1.24f, 0, 0, 0, 1.01f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.2f}},
      {"no seed", {3, 2}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& fixture : cases) {
    std::vector<float> grid;
    for (const float seed : fixture.seeds) grid.push_back(seed == 0 ? kFar : seed - 1);
    SquaredDistanceTransform(grid, fixture.size);
    for (int y = 0; y < fixture.size.y; ++y) {
      for (int x = 0; x < fixture.size.x; ++x) {
        // The plain definition: the least sum of height and squared distance. In the second case,
        // cell (0, 2) is 2 away from the seeds above and below it, which gives 4.2 and 4.05, so
        // 4.05 wins.
        float nearest = kFar;
        for (int i = 0; i < std::ssize(fixture.seeds); ++i) {
          const glm::ivec2 at(i % fixture.size.x, i / fixture.size.x), gap = at - glm::ivec2(x, y);
          if (fixture.seeds[i] != 0)
            nearest = std::min(nearest, fixture.seeds[i] - 1 + float(gap.x * gap.x + gap.y * gap.y));
        }
        const float found = grid[y * fixture.size.x + x];
        if (nearest == kFar) {
          // Without a seed the exact value does not matter, as long as it is no nearer than kFar.
          EXPECT_GE(found, kFar) << fixture.name << " at " << x << "," << y;
        } else {
          EXPECT_NEAR(found, nearest, 1e-4f) << fixture.name << " at " << x << "," << y;
        }
      }
    }
  }
}

/// What is resident of the process's mappings of a file.
size_t ResidentKilobytesOf(const std::string& file) {
  std::ifstream smaps("/proc/self/smaps");
  size_t kilobytes = 0;
  // In smaps a header line opens each mapping and its figures follow, so this tells whose figures
  // are being read. A file can have several mappings, hence the sum.
  bool mapped = false;
  for (std::string line; std::getline(smaps, line);) {
    if (const auto parsed = ParseMapLine(line)) {
      mapped = parsed->file == file;
    } else if (mapped && line.starts_with("Rss:")) {
      // stoull skips the blanks after the colon and stops at the unit.
      kilobytes += std::stoull(line.substr(4));
    }
  }
  return kilobytes;
}

// A face's pages that were read are let go of, and a glyph made after that is the same.
TEST(GlyphImage, FacesPagesLetGoOfAreReadBack) {
  const Face& face = Face::For(U'钥', Font::Rounded);
  std::vector<uint32_t> glyphs;
  // The loop also visits the literal's closing zero, which the test for a nonzero character skips.
  for (const char32_t character : U"钥匙门锁") {
    if (hb_codepoint_t glyph = 0; character && hb_font_get_nominal_glyph(face.Shaper(), character, &glyph)) {
      glyphs.push_back(glyph);
    }
  }
  ASSERT_EQ(glyphs.size(), 4u);
  std::vector<std::vector<uint8_t>> images;
  for (const uint32_t glyph : glyphs) images.push_back(RasterizeGlyph(face, glyph));
  const size_t before = ResidentKilobytesOf(face.file);
  // Making the images has read pages of the file. Were nothing resident, there would be nothing to
  // let go of and the next check could not hold.
  ASSERT_GT(before, 0u);
  LetGoOfReadOnlyFiles();
  EXPECT_LT(ResidentKilobytesOf(face.file), before);
  for (size_t i = 0; i < glyphs.size(); ++i) EXPECT_EQ(RasterizeGlyph(face, glyphs[i]), images[i]) << glyphs[i];
}

/// The block of the page where the atlas put the glyph.
std::vector<uint8_t> ImageIn(const GlyphAtlas::Place& place, const Face& face, uint32_t glyph) {
  const Pixels size = CellOf(face, glyph).size;
  // The block's first row lies at max.y and the others follow at growing row numbers. Rounding
  // undoes the division by the page's side of 1024: 0.03125 is column 32.
  const Pixels corner(std::lround(place.uv.min.x * 1024), std::lround(place.uv.max.y * 1024));
  std::vector<uint8_t> rows;
  for (int y = 0; y < size.y; ++y) {
    // For a corner at (32, 8), row 2 of the glyph starts at 10 * 1024 + 32 = 10272.
    const auto start = place.page->AlphaRows().begin() + (corner.y + y) * 1024 + corner.x;
    rows.insert(rows.end(), start, start + size.x);
  }
  return rows;
}

TEST(GlyphAtlas, ALaunchPlacesTheLastLaunchsGlyphsAsTheyWereWherever) {
  const Face& face = Face::Of(Font::Rounded);
  const uint32_t first = 36, second = 68, fresh = 90;
  GlyphAtlas::Instance().PlaceOf(face, first);
  GlyphAtlas::Instance().PlaceOf(face, second);
  // Stands for the end of a launch. The atlas has to be fetched again afterwards, and starts out
  // empty.
  ResetStatics();

  // In another order, so that each lands elsewhere on the page.
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  EXPECT_EQ(atlas.GlyphCount(), 0u);
  for (const uint32_t glyph : {fresh, second, first}) {
    EXPECT_EQ(ImageIn(atlas.PlaceOf(face, glyph), face, glyph), RasterizeGlyph(face, glyph)) << glyph;
  }
  // Leaves no filled atlas to the tests that follow.
  ResetStatics();
}

}  // namespace
}  // namespace platform
