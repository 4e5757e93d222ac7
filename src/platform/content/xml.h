#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An element, a comment or a run of text.
struct XmlNode {
  std::string id;    // its attribute of that name
  std::string text;  // all the text in it, without tags and with escapes resolved
};

/// The children of a document's first node, in order. Throws when the document is not XML.
std::vector<XmlNode> ReadXmlChildren(std::string_view document);

}  // namespace platform
