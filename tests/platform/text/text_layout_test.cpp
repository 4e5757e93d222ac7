/*
 * Lays out short texts and checks line breaks, writing direction, shaping, shrinking, alignment
 * and missing glyphs. Expected positions are mostly derived from the measured width of a text, not
 * from fixed numbers, so they follow the font's own metrics.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/text/unicode.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TextLayout Set(std::string_view text, const LayoutSettings& settings = {}) {
  return LayOut(ParseMarkup(text, settings.size), settings);
}

/// The characters of each line, as they stand from left to right. Marks go with their letter.
Lines LinesOf(std::string_view source, const LayoutSettings& settings) {
  // Takes the source as plain text, so tags would show up as characters here.
  const StyledText text = PlainText(source);
  const TextLayout layout = LayOut(text, settings);
  Lines lines;
  for (const auto& boxes : layout.lines) {
    std::u32string line;
    // A box knows its character by its index in the source, so appending in the order of the boxes
    // turns the stored order into the visible one.
    for (const CharacterBox& box : boxes) line += text.characters[box.character];
    lines.push_back(EncodeUtf8(line));
  }
  return lines;
}

// Measured without a box, on one line and at the default size.
float WidthOf(std::string_view text, Font font = Font::Rounded) { return Set(text, {.font = font}).extent.x; }

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
  struct Case {
    std::string text;
    std::string room;  // the box is just as wide as this
    Lines lines;
  };
  const Case cases[] = {
      {"open the door now", "open the do", {"open the", "door now"}},
      {"door   door", "door", {"door", "door"}},
      {"a\n\nb", "wide", {"a", "", "b"}},
      {"mini-game", "mini-ga", {"mini-", "game"}},
      {"go 10\u00a0coins", "10 coins!", {"go", "10\u00a0coins"}},
      {"mmmmm", "mm", {"mmmmm"}},  // shrunk rather than cut
      {"找到钥匙打开门", "找到钥", {"找到钥", "匙打开", "门"}},
      {"找到钥匙。开门", "找到钥匙", {"找到钥", "匙。开门"}},  // no line starts with a full stop
      {"ドアをチェック", "ドアをチ", {"ドアを", "チェック"}},  // nor with a small kana
      {"문을 열어요", "문을 열어", {"문을", "열어요"}},
      {"แมวของเรา", "แมวของเร", {"แมวของ", "เรา"}},  // cat, of, us: three words without spaces
  };
  // The small surplus keeps rounding from breaking a text that just fits. With room for "open the
  // do" the word "door" does not fit, so the line ends after "the".
  for (const Case& c : cases) EXPECT_EQ(LinesOf(c.text, {.box = {WidthOf(c.room) + 0.05f, 0}}), c.lines) << c.text;
}

TEST(TextLayout, RunsArabicRightToLeftAndNumbersLeftToRight) {
  // Escapes, since an editor would reorder the letters: beh, teh, jeem, dal.
  const std::string b = "\u0628", t = "\u062a", j = "\u062c", d = "\u062f";
  // The expected text is spelled in visual order: the words are mirrored, 25 keeps its digits in
  // order, and the exclamation mark ends up at the far left.
  EXPECT_EQ(LinesOf(b + t + " 25 " + j + d + "!", {}), Lines{"!" + d + j + " 25 " + t + b});
  EXPECT_EQ(LinesOf("go " + b + t + " " + j + d + " on", {}), Lines{"go " + d + j + " " + t + b + " on"});
  // The setting overrides the direction that the first letter would give, so "go" moves to the
  // right.
  EXPECT_EQ(LinesOf("go " + b + t, {.rightToLeft = true}), Lines{t + b + " go"});
  // The first word stays on the first line.
  EXPECT_EQ(LinesOf(b + t + " " + j + d, {.box = {WidthOf(b + t) + 0.2f, 0}}), (Lines{t + b, d + j}));
}

TEST(TextLayout, JoinsArabicLettersAcrossTags) {
  const auto ids = [](std::string_view text) {
    std::vector<uint32_t> result;
    for (const PlacedGlyph& glyph : Set(text).glyphs) result.push_back(glyph.id);
    return result;
  };
  const std::vector<uint32_t> joined = ids("\u0645\u0645\u0645");
  std::set<uint32_t> forms(joined.begin(), joined.end());
  // Three joined letters give three different glyphs, and the letter by itself adds a fourth.
  forms.insert(ids("\u0645").at(0));
  EXPECT_EQ(forms.size(), 4u) << "initial, medial, final and isolated";
  // The tags must not cut the word into separately shaped pieces, or the middle letter would take
  // its isolated form.
  EXPECT_EQ(ids("\u0645<color=red>\u0645</color>\u0645"), joined);
}

TEST(TextLayout, ShrinksRatherThanSplitsAWordAndReportsWhatStillDoesNotFit) {
  // Wide enough for the word at size 70. From size 100 the word has to shrink to 70, which a
  // smallest scale of 0.5 allows, since that goes down to 50.
  const glm::vec2 box(WidthOf("Einstellungen") * 70, 500);
  const TextLayout shrunk = Set("Einstellungen", {.size = 100, .smallestScale = 0.5f, .box = box});
  EXPECT_NEAR(shrunk.size, 70, 0.5f);
  EXPECT_EQ(shrunk.lines.size(), 1u);
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_EQ(Set("Ein", {.size = 100, .smallestScale = 0.5f, .box = box}).size, 100);
  // Below its smallest it goes on shrinking, to keep the word whole, and says so.
  for (const std::string_view text : {"Einstellungen", "Die Einstellungen", "Einstellungen sind"}) {
    // Now the smallest size is 80, yet the word needs 70. The layout still goes down to 70 and
    // sets the overflow flag.
    const TextLayout tight = Set(text, {.size = 100, .smallestScale = 0.8f, .box = box});
    EXPECT_TRUE(tight.overflows) << text;
    EXPECT_NEAR(tight.size, 70, 0.5f) << text;
    for (const auto& line : tight.lines) EXPECT_LE(line.back().max.x - line.front().min.x, box.x + 0.5f) << text;
  }
  // Shrinking does not replace breaking: the short word still gets a line of its own.
  EXPECT_EQ(Set("Die Einstellungen", {.size = 100, .smallestScale = 0.8f, .box = box}).lines.size(), 2u);
  // Here the height is what lacks: three lines share 200, less than 67 for each, while the size
  // may not go below 80.
  EXPECT_TRUE(Set("a\nb\nc", {.size = 100, .smallestScale = 0.8f, .box = {500, 200}}).overflows);
}

TEST(TextLayout, AlignsToTheBoxOrWithoutOneToTheOrigin) {
  const auto corner = [](glm::vec2 box) {
    return Set("ab ", {.box = box, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top})
        .lines[0]
        .back()
        .max;
  };
  // The box is centred on the origin with y upwards, so one of 10 by 6 has its top right corner at
  // (5, 3). Without a box the text is aligned to the origin itself.
  EXPECT_LT(glm::distance(corner({10, 6}), {5, 3}), 1e-4f);
  EXPECT_LT(glm::distance(corner({0, 0}), {0, 0}), 1e-4f);
  EXPECT_NEAR(Set("ab").lines[0].front().min.x, -WidthOf("ab") / 2, 1e-4f);
}

TEST(TextLayout, FallsBackThroughAllFacesAndReportsWhatNoneHas) {
  // The line break, the direction mark and the tab show nothing and must not be reported as
  // missing.
  EXPECT_EQ(Set("Őř ệ Їђ عربي ไทย 钥鑰 かぎ 열쇠 ★\n\u200f\t").missing, U"");
  EXPECT_EQ(Set("a\ue123").missing, U"\ue123");
  EXPECT_TRUE(HasGlyphs(Font::Rounded, "Zoë Ş"));
  // Asks about this font alone, without the fallback to other faces that a layout makes use of.
  EXPECT_FALSE(HasGlyphs(Font::Rounded, "Zoë 钥"));
}

}  // namespace
}  // namespace platform
