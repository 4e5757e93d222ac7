#include "platform/text/glyph_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace platform {
namespace {

constexpr int kOversampling = 2;
constexpr int kSubpixels = 64;  // FreeType counts in 64ths of a pixel

/// FreeType's view of the faces, opened as they are needed.
class Rasterizer {
 public:
  Rasterizer() { Check(FT_Init_FreeType(&library)); }
  ~Rasterizer() { FT_Done_FreeType(library); }
  Rasterizer(const Rasterizer&) = delete;

  /// How much of each oversampled pixel of the cell the glyph covers.
  std::vector<uint8_t> Coverage(const Face& face, uint32_t glyph, GlyphCell cell) {
    const FT_Face opened = Open(face);
    Check(FT_Load_Glyph(opened, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    const glm::ivec2 shift = -cell.min * kOversampling * kSubpixels;
    FT_Outline_Translate(&opened->glyph->outline, shift.x, shift.y);

    const glm::uvec2 size = cell.size * kOversampling;
    std::vector<uint8_t> pixels(size.x * size.y);
    const FT_Bitmap target{.rows = size.y,
                           .width = size.x,
                           .pitch = static_cast<int>(size.x),
                           .buffer = pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    Check(FT_Outline_Get_Bitmap(library, &opened->glyph->outline, &target));
    return pixels;
  }

 private:
  static void Check(FT_Error error) {
    if (error) throw std::runtime_error(fmt::format("cannot draw a glyph: FreeType error {}", error));
  }

  FT_Face Open(const Face& face) {
    FT_Face& opened = faces[&face];
    if (opened) return opened;
    Check(FT_New_Face(library, face.file.c_str(), face.indexInFile, &opened));
    Check(FT_Set_Pixel_Sizes(opened, 0, kGlyphPixelsPerEm * kOversampling));
    return opened;
  }

  FT_Library library = nullptr;
  std::map<const Face*, FT_Face> faces;
};

/// The exact squared distance transform of Felzenszwalb and Huttenlocher. FreeType's own distance fields take several
/// times as long, too long to make a screenful of Chinese as it appears.
class DistanceTransform {
 public:
  DistanceTransform(std::vector<float>& grid, glm::ivec2 size) : grid(grid) {
    Columns(size);
    for (int y = 0; y < size.y; ++y) Sweep(y * size.x, size.x);
  }

 private:
  struct Parabola {
    float centre, height;
    float start;  // from here on it is the lowest
  };

  /// Every seed lies under a quarter of a pixel squared, so along a column the nearest one above or below wins: a
  /// seed a pixel further costs at least one more. Two passes down the rows, with no envelope to build.
  void Columns(glm::ivec2 size) {
    constexpr float kSeedAtMost = 0.5f;  // seeds are under 0.25, what the first pass writes at least 1
    std::vector<float> height(size.x, kFar), gap(size.x, 0);
    for (int y = 0; y < size.y; ++y) {
      float* row = &grid[y * size.x];
      for (int x = 0; x < size.x; ++x) {
        if (row[x] < kFar) {
          height[x] = row[x];
          gap[x] = 0;
        } else {
          ++gap[x];
          row[x] = height[x] + gap[x] * gap[x];
        }
      }
    }
    std::ranges::fill(height, kFar);
    std::ranges::fill(gap, 0);
    for (int y = size.y - 1; y >= 0; --y) {
      float* row = &grid[y * size.x];
      for (int x = 0; x < size.x; ++x) {
        if (row[x] <= kSeedAtMost) {
          height[x] = row[x];
          gap[x] = 0;
        } else {
          ++gap[x];
          row[x] = std::min(row[x], height[x] + gap[x] * gap[x]);
        }
      }
    }
  }

  void Sweep(int first, int count) {
    envelope.clear();
    for (int i = 0; i < count; ++i) {
      const float height = grid[first + i];
      if (height < kFar) Add({static_cast<float>(i), height, -kFar});
    }
    if (envelope.empty()) return;
    size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
      while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < static_cast<float>(i)) ++lowest;
      const float distance = static_cast<float>(i) - envelope[lowest].centre;
      grid[first + i] = envelope[lowest].height + distance * distance;
    }
  }

  void Add(Parabola next) {
    for (; !envelope.empty(); envelope.pop_back()) {
      const Parabola& last = envelope.back();
      next.start = ((next.height - last.height) / (next.centre - last.centre) + next.centre + last.centre) / 2;
      if (next.start > last.start) break;
    }
    envelope.push_back(next);
  }

  std::vector<float>& grid;
  std::vector<Parabola> envelope;
};

/// Each pixel's squared distance to the glyph, or to what is not the glyph. Partial coverage places the edge in a
/// pixel.
std::vector<float> SquaredDistances(const std::vector<uint8_t>& coverage, glm::ivec2 size, bool toGlyph) {
  std::vector<float> grid(coverage.size());
  std::ranges::transform(coverage, grid.begin(), [&](uint8_t covered) {
    const int share = toGlyph ? covered : 255 - covered;
    const float distance = std::max(0.5f - static_cast<float>(share) / 255, 0.0f);
    return share == 0 ? kFar : distance * distance;
  });
  SquaredDistanceTransform(grid, size);
  return grid;
}

}  // namespace

void SquaredDistanceTransform(std::vector<float>& grid, glm::ivec2 size) { DistanceTransform(grid, size); }

GlyphCell CellOf(const Face& face, uint32_t glyph) {
  const GlyphBox ink = face.InkOf(glyph);
  const glm::ivec2 min = glm::ivec2(glm::floor(ink.min * float{kGlyphPixelsPerEm})) - kGlyphSpread;
  const glm::ivec2 max = glm::ivec2(glm::ceil(ink.max * float{kGlyphPixelsPerEm})) + kGlyphSpread;
  return {min, max - min};
}

std::vector<uint8_t> RasterizeGlyph(const Face& face, uint32_t glyph) {
  static Rasterizer rasterizer;
  const GlyphCell cell = CellOf(face, glyph);
  const glm::ivec2 fine = cell.size * kOversampling;
  const std::vector<uint8_t> coverage = rasterizer.Coverage(face, glyph, cell);
  const std::vector<float> outside = SquaredDistances(coverage, fine, true);
  const std::vector<float> inside = SquaredDistances(coverage, fine, false);

  std::vector<float> sums(cell.size.x * cell.size.y);
  for (int y = 0, i = 0; y < fine.y; ++y) {
    for (int x = 0; x < fine.x; ++x, ++i) {
      sums[y / kOversampling * cell.size.x + x / kOversampling] += std::sqrt(inside[i]) - std::sqrt(outside[i]);
    }
  }
  std::vector<uint8_t> field(sums.size());
  std::ranges::transform(sums, field.begin(), [](float sum) {
    const float pixels = sum / (kOversampling * kOversampling * kOversampling);
    return static_cast<uint8_t>(std::lround(255 * std::clamp(0.5f + pixels / (2 * kGlyphSpread), 0.0f, 1.0f)));
  });
  return field;
}

}  // namespace platform
