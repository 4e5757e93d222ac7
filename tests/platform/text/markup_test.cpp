/*
 * Parses short marked-up texts and compares the characters left over and the style recorded for
 * each one.
 */
#include "platform/text/markup.h"

#include <gtest/gtest.h>

#include "platform/text/unicode.h"

namespace platform {
namespace {

TEST(Markup, TakesOutTagsAndLeavesMalformedOnesAsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"<B>a</b><br><COLOR=RED>b</color >", "a\nb"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<<b>é</b>>", "<é>"},
      {"<color=#12>a</color>", "<color=#12>a</color>"},
      {"<size=-4>a<size=nan>b<size=>", "<size=-4>a<size=nan>b<size=>"},
      {"<blink>a<b", "<blink>a<b"},
      {"a\xff<>", "a\uFFFD<>"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(EncodeUtf8(ParseMarkup(source, 40).characters), shown);
}

TEST(Markup, TagsNestAndCloseInAnyOrder) {
  const StyledText text = ParseMarkup("<#80ff80><link=\"terms\"><u>a<color=#f00>b</u></color>c</link></color >d", 40);
  ASSERT_EQ(text.characters, U"abcd");
  EXPECT_EQ(text.links, std::vector<std::string>{"terms"});
  const auto style = [&](int i) {
    return std::tuple(text.styles[i].color, text.styles[i].underline, text.styles[i].link);
  };
  // A color without alpha is made opaque, and #f00 doubles its digits to ff0000ff. Closing the
  // inner color brings back the outer one, even though the underline was closed in between.
  EXPECT_EQ(style(0), std::tuple(0x80ff80ffu, true, 0));
  EXPECT_EQ(style(1), std::tuple(0xff0000ffu, true, 0));
  EXPECT_EQ(style(2), std::tuple(0x80ff80ffu, false, 0));
  EXPECT_EQ(style(3), std::tuple(std::nullopt, false, -1));
}

TEST(Markup, SizesAreMeasuredAgainstTheTextsOwn) {
  const StyledText text = ParseMarkup("<size=20>a<size=150%>b</size>c", 40);
  EXPECT_EQ(text.styles[0].scale, 0.5f);
  // The percentage counts from the text's own 40, not from the enclosing 20, which would give
  // 0.75.
  EXPECT_EQ(text.styles[1].scale, 1.5f);
  EXPECT_EQ(text.styles[2].scale, 0.5f);
}

}  // namespace
}  // namespace platform
