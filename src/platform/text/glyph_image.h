// Glyphs as distance fields: one image serves every size, weight, outline and shadow.
#pragma once

#include <vector>

#include "platform/text/face.h"

namespace platform {

constexpr int kGlyphPixelsPerEm = 64;
/// How far the field reaches to each side of a glyph's edge, in pixels.
constexpr int kGlyphSpread = 12;

/// The pixels that a glyph's image covers, measured from the glyph's origin with y upward.
struct GlyphCell {
  glm::ivec2 min, size;
};

/// Costs no rasterising.
GlyphCell CellOf(const Face& face, uint32_t glyph);

/// One byte for each pixel of the cell, top row first: 255 deep inside, 128 on the edge, 0 far outside.
std::vector<uint8_t> RasterizeGlyph(const Face& face, uint32_t glyph);

}  // namespace platform
