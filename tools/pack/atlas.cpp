#include "pack/atlas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pack {
namespace {

constexpr int kPadding = 2 * Atlas::kEdge;

/// Wide enough for the widest picture, and otherwise about square.
int PageWidth(const std::vector<Bitmap>& pictures) {
  double area = 0;
  int widest = 0;
  for (const Bitmap& picture : pictures) {
    area += (picture.width + kPadding) * (picture.height + kPadding);
    widest = std::max(widest, picture.width + kPadding);
  }
  return std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, Atlas::kLargestPage);
}

void DrawWithEdge(Bitmap& page, const Atlas::Slot& slot, const Bitmap& picture) {
  for (int y = -Atlas::kEdge; y < picture.height + Atlas::kEdge; ++y) {
    const int row = std::clamp(y, 0, picture.height - 1);
    for (int x = -Atlas::kEdge; x < picture.width + Atlas::kEdge; ++x) {
      page.At(slot.x + x, slot.y + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
    }
  }
}

uint32_t Straighten(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

// Shelves, tallest pictures first.
Atlas::Atlas(const std::vector<Bitmap>& pictures) : slots(pictures.size()) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](size_t i) { return std::pair(-pictures[i].height, i); });

  struct Size {
    int width = 0, height = 0;
  };
  std::vector<Size> sizes;
  const int pageWidth = PageWidth(pictures);
  int x = 0, y = 0;
  for (const size_t i : order) {
    const int width = pictures[i].width + kPadding, height = pictures[i].height + kPadding;
    if (x + width > pageWidth) x = 0, y = sizes.back().height;
    if (sizes.empty() || y + height > kLargestPage) sizes.emplace_back(), x = y = 0;
    slots[i] = {static_cast<int>(sizes.size()) - 1, x + kEdge, y + kEdge};
    x += width;
    sizes.back() = {std::max(sizes.back().width, x), std::max(sizes.back().height, y + height)};
  }

  for (const Size& size : sizes) pages.emplace_back(size.width, size.height);
  for (const size_t i : order) DrawWithEdge(pages[slots[i].page], slots[i], pictures[i]);
}

void WritePng(const fs::path& path, Bitmap bitmap) {
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straighten);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    Refuse("cannot write {}: {}", path.string(), image.message);
  }
}

}  // namespace pack
