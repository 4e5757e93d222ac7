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

/// What a cell of a distance grid holds when it is no seed.
constexpr float kFar = 1e9f;

/// In place: each cell's least sum of a seed's height and its squared distance to that seed, at least `kFar` with none.
/// A seed is a cell under `kFar`, and its height must be under a quarter, as a pixel's partial cover gives.
void SquaredDistanceTransform(std::vector<float>& grid, glm::ivec2 size);

/// Costs no rasterising.
GlyphCell CellOf(const Face& face, uint32_t glyph);

/// One byte for each pixel of the cell, top row first: 255 deep inside, 128 on the edge, 0 far outside.
std::vector<uint8_t> RasterizeGlyph(const Face& face, uint32_t glyph);

}  // namespace platform
