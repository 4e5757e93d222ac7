/*
 * Parses XML with pugixml and flattens each child of the first node into its id and its joined
 * text.
 */
#include "platform/content/xml.h"

#include <pugixml.hpp>

namespace platform {
namespace {

/// Walks the tree in document order without recursion, so that no depth of nesting can exhaust the stack.
std::string InnerText(const pugi::xml_node& node) {
  std::string text = node.value();
  for (pugi::xml_node at = node.first_child(); at;) {
    // A nested comment is skipped, but a comment passed in as `node` itself gives its text through
    // the first line.
    if (at.type() != pugi::node_comment) {
      text += at.value();
      if (at.first_child()) {
        at = at.first_child();
        continue;
      }
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    // Climbing stops at `node`, whose own siblings lie outside the walk; an empty handle then ends
    // the loop.
    at = at == node ? pugi::xml_node() : at.next_sibling();
  }
  return text;
}

}  // namespace

std::vector<XmlNode> ReadXmlChildren(std::string_view document) {
  pugi::xml_document parsed;
  const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_full, pugi::encoding_utf8);
  if (!result) throw std::runtime_error(fmt::format("not XML: {} at byte {}", result.description(), result.offset));

  std::vector<XmlNode> children;
  for (const pugi::xml_node& child : parsed.first_child().children()) {
    children.push_back({child.attribute("id").value(), InnerText(child)});
  }
  return children;
}

}  // namespace platform
