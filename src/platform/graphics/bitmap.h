// Pictures in main memory, and their PNG form.
#pragma once

#include "platform/core/standard.h"

namespace platform {

/// A width and height, or a place, in whole pixels.
using Pixels = glm::ivec2;

/// Red, green, blue and alpha, a byte each.
using Rgba = glm::vec<4, uint8_t>;

/// Rows of pixels from the top down. Alpha is straight: it is not multiplied into the colours.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Pixels size, Rgba fill = {}) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  Rgba& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * size.x + x); }
  Rgba At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.x + x); }

  Pixels size;
  std::vector<Rgba> pixels;
};

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

/// Nothing when the bytes are not a whole PNG file, or one too large to draw. Any thread may call this.
std::optional<Bitmap> DecodePng(std::string_view bytes);

}  // namespace platform
