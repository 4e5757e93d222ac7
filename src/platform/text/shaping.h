// The part of laying out a text that does not depend on its size or its box.
#pragma once

#include <vector>

#include "platform/text/face.h"
#include "platform/text/markup.h"

namespace platform {

/// Lengths are in ems of the text's own size.
struct ShapedGlyph {
  uint32_t id = 0;  // 0 is the box that stands for a missing character
  glm::vec2 offset;
};

/// The smallest piece that is never split over lines or reordered: a letter with its marks, or a ligature.
struct Cluster {
  int character = 0;  // its first, as an index into the styled text
  const Face* face = nullptr;
  std::vector<ShapedGlyph> glyphs;
  float advance = 0;
  uint8_t level = 0;  // of bidirectional embedding: odd runs right to left
  bool isSpace = false;
  bool endsParagraph = false;
  bool mayStartLine = false;
};

/// The clusters of a text in reading order. A paragraph takes the direction of its first letter unless `rightToLeft`.
std::vector<Cluster> Shape(const StyledText& text, Font font, bool rightToLeft);

/// The indexes of one line's clusters from left to right.
std::vector<int> VisualOrder(std::span<const Cluster> line);

}  // namespace platform
