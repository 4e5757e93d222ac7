// Breaks a text into lines, fits it into a box and places its glyphs. Nothing is rasterised here.
#pragma once

#include <vector>

#include "platform/text/face.h"
#include "platform/text/markup.h"
#include "platform/text/text_align.h"

namespace platform {

struct LayoutSettings {
  Font font = Font::Rounded;
  float size = 1;           // of an em
  float smallestScale = 1;  // how far the text may shrink to fit its box; further only to keep its widest word whole
  glm::vec2 box;            // centred on the origin; a side of 0 sets no limit, and the text is aligned to the origin
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = true;
  bool rightToLeft = false;

  bool operator==(const LayoutSettings&) const = default;
};

struct PlacedGlyph {
  const Face* face = nullptr;
  uint32_t id = 0;
  int character = 0;  // index into the styled text
  glm::vec2 origin;   // on the baseline
  float size = 0;     // of its em
};

/// The room that a character takes on its line: what is underlined, and what a touch on a link hits.
struct CharacterBox {
  int character = 0;
  glm::vec2 min, max;
  float baseline = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;               // line by line, from left to right
  std::vector<std::vector<CharacterBox>> lines;  // likewise, without the spaces that end a line
  glm::vec2 extent;
  float size = 0;          // of an em, after shrinking
  bool overflows = false;  // at its smallest it still leaves the box, or had to shrink further to keep a word whole
  std::u32string missing;  // characters that no font has
};

TextLayout LayOut(const StyledText& text, const LayoutSettings& settings);

}  // namespace platform
