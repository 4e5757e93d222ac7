/*
 * Checks that the children of an XML root come back as flat pairs of id and text, that a
 * mismatched tag throws, and that deep nesting does not exhaust the stack.
 */
#include "platform/content/xml.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

auto Line(std::string id, std::string text) { return AllOf(Field(&XmlNode::id, id), Field(&XmlNode::text, text)); }

TEST(XmlTest, GivesEachLineWithItsTextUntagged) {
  const auto lines = ReadXmlChildren(
      "<root><line id=\"a\">Tap &lt;b&gt;here&lt;/b&gt;</line><!-- note --><line id=\"b\">one <i>two<!-- no --></i> "
      "three</line></root>");
  // Escaped tags are text and survive, while real ones are dropped and their text kept. A comment
  // directly under the root counts as a child with an empty id; one inside a line vanishes.
  EXPECT_THAT(lines, ElementsAre(Line("a", "Tap <b>here</b>"), Line("", " note "), Line("b", "one two three")));
}

TEST(XmlTest, RefusesWhatIsNotXml) { EXPECT_THROW(ReadXmlChildren("<root><line>open</root>"), std::runtime_error); }

TEST(XmlTest, ReadsNestingOfAnyDepth) {
  constexpr int kDepth = 200'000;  // far past what the stack would hold one call per level
  std::string document = "<root><line id=\"deep\">";
  for (int i = 0; i < kDepth; ++i) document += "<b>";
  document += "text";
  for (int i = 0; i < kDepth; ++i) document += "</b>";
  document += "</line></root>";
  EXPECT_THAT(ReadXmlChildren(document), ElementsAre(Line("deep", "text")));
}

}  // namespace
}  // namespace platform
