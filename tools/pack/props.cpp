/*
 * Lets pictures borrow shared SVG elements by id. Add parses a shared file and indexes the
 * elements with ids that stand directly under its root or in its defs. Complete scans a picture
 * for references and copies in what it lacks. The index holds handles into the parsed documents,
 * so these must live as long as it does.
 */
#include "pack/props.h"

#include <set>

#include "pack/svg.h"

namespace pack {
namespace {

struct Ids {
  /// Notes the ids that an element and its descendants define and refer to.
  void Scan(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      if (name == "id") defined.emplace(value);
      if (name.ends_with("href") && value.starts_with('#')) wanted.emplace_back(value.substr(1));
      // In "url(#sky)" the bracket is at 8, so the 3 characters from 5 on give "sky".
      if (value.starts_with("url(#")) wanted.emplace_back(value.substr(5, value.find(')') - 5));
    }
    for (const pugi::xml_node child : element.children()) Scan(child);
  }

  std::set<std::string> defined;
  std::vector<std::string> wanted;
};

}  // namespace

void Props::Add(const std::string& svg) {
  const auto& file = files.emplace_back(std::make_unique<pugi::xml_document>(ParseSvg(svg)));
  for (const pugi::xpath_node& found : file->select_nodes("/svg/*[@id] | /svg/defs/*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    if (!byId.emplace(id, found.node()).second) Refuse("there is another prop called \"{}\"", id);
  }
}

std::string Props::Complete(const std::string& svg) const {
  const pugi::xml_document picture = ParseSvg(svg);
  Ids ids;
  ids.Scan(picture);
  pugi::xml_node copies;
  // Scanning a copy may lengthen `wanted`, so the size is read afresh each time, and props that a
  // prop refers to come along too.
  for (size_t i = 0; i < ids.wanted.size(); ++i) {
    const std::string id = ids.wanted[i];
    if (ids.defined.contains(id)) continue;
    const auto prop = byId.find(id);
    if (prop == byId.end()) Refuse("it refers to \"#{}\", which is neither in it nor a prop", id);
    if (!copies) copies = picture.child("svg").append_child("defs");
    ids.Scan(copies.append_copy(prop->second));
  }
  return copies ? SvgText(picture) : svg;
}

}  // namespace pack
