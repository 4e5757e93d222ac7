/*
 * Packs pictures onto pages by trying several layouts, and writes bitmaps as PNG files. For each
 * group the constructor takes candidate widths from PageWidths, has Place lay out the whole group
 * at each, with FreeSpace tracking the room left, and keeps the layout of least area. Pictures are
 * drawn only once the pages of all groups exist. Placing works on blocks, a picture plus kPadding,
 * while a slot holds the corner of the picture itself. Pixels stay premultiplied until one of the
 * two writers straightens its own copy.
 */
#include "pack/atlas.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <optional>

namespace pack {
namespace {

// One edge on either side of a picture, 4 in all: a picture of 60 by 60 takes a block of 64 by 64.
constexpr int kPadding = 2 * Atlas::kEdge;

/// Page widths worth trying: from that of the widest picture to well over that of a square page.
std::vector<int> PageWidths(const std::vector<Bitmap>& pictures, const std::vector<size_t>& chosen) {
  // The root of the blocks' total area is the side of an ideal square page. A hundred blocks of 64
  // by 64 make 409600, so a side of 640 and widths from 576 to about 1024.
  double area = 0;
  int widest = 0;
  for (const size_t i : chosen) {
    const Bitmap& picture = pictures[i];
    area += (picture.width + kPadding) * (picture.height + kPadding);
    widest = std::max(widest, picture.width + kPadding);
  }
  // The widest block is always a candidate, so the list is never empty. The clamp below needs it
  // to be no wider than kLargestPage, which holds for pictures within kLargestPicture.
  std::vector<int> widths{widest};
  for (double times = 0.9; times <= 1.6; times += 0.05) {
    widths.push_back(std::clamp(static_cast<int>(std::sqrt(area) * times), widest, Atlas::kLargestPage));
  }
  return widths;
}

// Coordinates outside the picture are clamped back into it, so the border repeats the nearest
// pixel, and its corners the corner pixel. The picture must have at least one pixel each way.
void DrawWithEdge(Bitmap& page, const Atlas::Slot& slot, const Bitmap& picture) {
  for (int y = -Atlas::kEdge; y < picture.height + Atlas::kEdge; ++y) {
    const int row = std::clamp(y, 0, picture.height - 1);
    for (int x = -Atlas::kEdge; x < picture.width + Atlas::kEdge; ++x) {
      page.At(slot.x + x, slot.y + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
    }
  }
}

// Undoes the premultiplying: with alpha 128, a channel of 64 becomes (64 * 255 + 64) / 128 = 128.
// Adding half of alpha rounds to the nearest, and the cap keeps a channel larger than its alpha
// from spilling into its neighbour. Alpha 0 is passed through, as it would divide by zero.
uint32_t Straighten(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// The free space of a page, as the largest empty rectangles, which may overlap.
class FreeSpace {
 public:
  struct Box {
    int x, y, width, height;
    bool Contains(const Box& other) const {
      return x <= other.x && y <= other.y && other.x + other.width <= x + width && other.y + other.height <= y + height;
    }
    // Boxes that merely share a border do not overlap, so blocks can sit flush against each other.
    bool Overlaps(const Box& other) const {
      return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
  };

  explicit FreeSpace(int width) : boxes{{0, 0, width, Atlas::kLargestPage}} {}

  /// Where a block would go as high on the page as it fits, and leftmost of those; none when it fits nowhere.
  std::optional<Box> Find(int width, int height) const {
    // Trying the corners of the free boxes is enough: as each box is as large as it can be, the
    // highest and leftmost place for a block is the corner of one.
    std::optional<Box> best;
    for (const Box& box : boxes) {
      if (box.width < width || box.height < height) continue;
      if (!best || std::pair(box.y, box.x) < std::pair(best->y, best->x)) best = {box.x, box.y, width, height};
    }
    return best;
  }

  // Replaces each free box that the block cuts by up to four strips, each as long as the old box,
  // so they overlap. Taking 30 by 20 from the corner of a fresh page 100 wide leaves a strip 70
  // wide from x 30 at full height, and one 100 wide from y 20 down.
  void Take(const Box& taken) {
    std::vector<Box> next;
    for (const Box& box : boxes) {
      if (!box.Overlaps(taken)) {
        next.push_back(box);
        continue;
      }
      const int right = taken.x + taken.width, bottom = taken.y + taken.height;
      if (taken.x > box.x) next.push_back({box.x, box.y, taken.x - box.x, box.height});
      if (right < box.x + box.width) next.push_back({right, box.y, box.x + box.width - right, box.height});
      if (taken.y > box.y) next.push_back({box.x, box.y, box.width, taken.y - box.y});
      if (bottom < box.y + box.height) next.push_back({box.x, bottom, box.width, box.y + box.height - bottom});
    }
    boxes.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      // A box inside another adds no room and is dropped. Two equal boxes contain each other, so
      // the index decides: the earlier stays, where otherwise both would go.
      const auto within = [&](size_t j) {
        return j != i && next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i);
      };
      bool inside = false;
      for (size_t j = 0; j < next.size() && !inside; ++j) inside = within(j);
      if (!inside) boxes.push_back(next[i]);
    }
  }

 private:
  std::vector<Box> boxes;
};

struct Layout {
  struct Size {
    int width = 0, height = 0;
  };

  int64_t Area() const {
    return std::accumulate(sizes.begin(), sizes.end(), int64_t{0},
                           [](int64_t sum, const Size& size) { return sum + int64_t{size.width} * size.height; });
  }

  // Indexed like all the pictures, though only those of one group are filled in; page numbers
  // count from the group's first page.
  std::vector<Atlas::Slot> slots;
  std::vector<Size> sizes;  // of the pages
};

// Tallest pictures first, each as high as it fits on the first page that has room for it.
Layout Place(const std::vector<Bitmap>& pictures, const std::vector<size_t>& order, int pageWidth) {
  Layout layout{.slots = std::vector<Atlas::Slot>(pictures.size())};
  std::vector<FreeSpace> spaces;
  for (const size_t i : order) {
    const int width = pictures[i].width + kPadding, height = pictures[i].height + kPadding;
    size_t page = 0;
    std::optional<FreeSpace::Box> place;
    while (page < spaces.size() && !(place = spaces[page].Find(width, height))) ++page;
    // The search ran past the last page, so `page` is already the index of the one added here. The
    // block must fit an empty page, since the result is used unchecked.
    if (!place) {
      spaces.emplace_back(pageWidth);
      layout.sizes.emplace_back();
      place = spaces[page].Find(width, height);
    }
    spaces[page].Take(*place);
    layout.slots[i] = {static_cast<int>(page), place->x + Atlas::kEdge, place->y + Atlas::kEdge};
    Layout::Size& size = layout.sizes[page];
    // A page grows only as far as its blocks reach, not to the full height that FreeSpace offers,
    // and it is this area that layouts are compared by.
    size = {std::max(size.width, place->x + width), std::max(size.height, place->y + height)};
  }
  return layout;
}

}  // namespace

// Each group on pages of its own, laid out as the one of a few page widths that takes the least area.
Atlas::Atlas(const std::vector<Bitmap>& pictures, const std::vector<std::string>& groups) : slots(pictures.size()) {
  std::vector<std::vector<size_t>> members;  // of each group, in the order that groups first come
  std::map<std::string, size_t> group;
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Without groups, all pictures share one empty name. A known group keeps its number; a new one
    // gets the index that the next line appends.
    const auto [entry, added] = group.try_emplace(groups.empty() ? "" : groups.at(i), members.size());
    if (added) members.emplace_back();
    members[entry->second].push_back(i);
  }
  for (std::vector<size_t>& order : members) {
    // The index settles ties between equal heights, which the sort alone may leave in any order.
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(-pictures[i].height, i); });
    std::optional<Layout> best;
    for (const int width : PageWidths(pictures, order)) {
      Layout layout = Place(pictures, order, width);
      if (!best || layout.Area() < best->Area()) best = std::move(layout);
    }
    // The pages of this group are not appended yet, so pages.size() is what turns its own page
    // numbers into those of the atlas. This has to come before the next loop.
    for (const size_t i : order)
      slots[i] = {best->slots[i].page + static_cast<int>(pages.size()), best->slots[i].x, best->slots[i].y};
    for (const Layout::Size& size : best->sizes)
      pages.emplace_back(size.width + size.width % 2, size.height + size.height % 2);
  }
  for (size_t i = 0; i < pictures.size(); ++i) DrawWithEdge(pages[slots[i].page], slots[i], pictures[i]);
}

Bitmap Halved(const Bitmap& page) {
  // An odd side rounds up: 5 columns become 3, and for the last of them left and right are both 4.
  Bitmap half((page.width + 1) / 2, (page.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, page.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, page.width - 1);
      const std::array<uint32_t, 4> block{page.At(left, top), page.At(right, top), page.At(left, bottom),
                                          page.At(right, bottom)};
      // Channels are averaged apart: 255, 255, 0 and 0 give (2 + 510) / 4 = 128. The most is 1022
      // / 4 = 255, so none spills into the next.
      uint32_t mean = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 2;  // rounds to the nearest
        for (const uint32_t pixel : block) sum += pixel >> shift & 255;
        mean |= sum / 4 << shift;
      }
      half.At(x, y) = mean;
    }
  }
  return half;
}

namespace {

/// Libpng reports errors by a long jump; nothing here has a destructor to skip. Empty when it worked.
std::string WriteSmallestPng(FILE* file, const Bitmap& bitmap) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng call that fails further down jumps back here with a nonzero result, so this must be
  // set before the first of them.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "libpng failed";
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  // Without the two filters that average, which take the longest to undo when the picture is read.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // On a little-endian machine the pixels lie in memory as blue, green, red, alpha, while PNG
  // stores red first.
  png_set_bgr(png);
  for (int y = 0; y < bitmap.height; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.pixels[size_t(y) * bitmap.width]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return "";
}

}  // namespace

void WriteSmallestPng(const fs::path& path, Bitmap bitmap) {
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straighten);
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  const std::string error = file ? WriteSmallestPng(file.get(), bitmap) : std::strerror(errno);
  // Buffered bytes may fail to reach the disk only now, so the flush is checked too. If the file
  // did not open, the error is already set and the flush is skipped.
  if (!error.empty() || std::fflush(file.get()) != 0) Refuse("cannot write {}: {}", path.string(), error);
}

void WritePng(const fs::path& path, Bitmap bitmap) {
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straighten);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The stride of 0 means rows without gaps between them.
  if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    Refuse("cannot write {}: {}", path.string(), image.message);
  }
}

}  // namespace pack
