#include "platform/content/xml.h"

#include <pugixml.hpp>

namespace platform {
namespace {

std::string InnerText(const pugi::xml_node& node) {
  std::string text = node.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_comment) text += InnerText(child);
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
