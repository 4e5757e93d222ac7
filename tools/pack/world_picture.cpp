/*
 * Shrinks a room drawing to one 640 by 480 sprite by moving its drawn parts into a scaled group
 * and everything else into defs, where references still resolve.
 */
#include "pack/world_picture.h"

#include "pack/svg.h"

namespace pack {

constexpr double kWidth = 1600, kHeight = 1200;  // of the room, in user units
constexpr double kScale = 0.4;

std::string WorldPicture(const std::string& roomSvg) {
  const pugi::xml_document document = ParseSvg(roomSvg);
  pugi::xml_node root = document.child("svg");
  const double middle = root.attribute("data-picture").as_double();
  const std::string box = fmt::format("0 0 {} {}", kWidth * kScale, kHeight * kScale);
  root.attribute("viewBox") = box.c_str();

  // Collected before the new groups are appended, so that the loop doesn't try to move them too.
  const pugi::xpath_node_set elements = root.select_nodes("*");
  pugi::xml_node picture = root.append_child("g");
  picture.append_attribute("id") = "picture";
  picture.append_attribute("data-bounds") = box.c_str();
  pugi::xml_node room = picture.append_child("g");
  // The translation applies first: with middle 300, the point (300, 0) goes to (800, 600), then
  // scales to (320, 240), the centre.
  room.append_attribute("transform") =
      fmt::format("scale({}) translate({} {})", kScale, kWidth / 2 - middle, kHeight / 2).c_str();
  pugi::xml_node unseen = root.append_child("defs");
  for (const pugi::xpath_node& found : elements) {
    const pugi::xml_node element = found.node();
    (IsSprite(element) && !element.attribute("data-spare") ? room : unseen).append_move(element);
  }
  // Only the sprite is measured: what has an id inside it would be a marker.
  for (const pugi::xpath_node& found : room.select_nodes(".//*[@id]")) {
    // Copied while it still has its id, so that references keep a target.
    unseen.append_copy(found.node());
    found.node().remove_attribute("id");
  }
  return SvgText(document);
}

}  // namespace pack
