#pragma once

#include <pugixml.hpp>

#include "pack/common.h"

namespace pack {

/// Refuses malformed text, with its line.
pugi::xml_document ParseSvg(const std::string& svg);
std::string SvgText(const pugi::xml_document& document);
/// Whether an element is a top-level group, or a top-level use of one.
bool IsSprite(pugi::xml_node element);

/// Renders each sprite of an SVG onto atlas pages in `folder`, and returns their index:
///   "pages":   [{file, size}]
///   "sprites": {id: {order, at, center, size, page, rect, pivot, border?, spare?}}, in drawing order
///   "markers": {id: {order, at, center, size, points?}}
/// `rect` is in pixels from the page's top left, `pivot` a fraction from the sprite's bottom left, and the rest in
/// world units with y upward; `border` is left, bottom, right, top.
Json RenderSvg(const std::string& svg, const fs::path& folder);

}  // namespace pack
