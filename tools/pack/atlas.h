#pragma once

#include <cstdint>

#include "pack/common.h"

namespace pack {

/// Rows from the top, of 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width, height;
  std::vector<uint32_t> pixels;
};

/// Pictures laid out on pages, each with its edge repeated around it so that filtering never reads a neighbour. Pages
/// have even sides, so that a page at half the scale covers the same picture to the pixel.
class Atlas {
 public:
  static constexpr int kEdge = 2, kLargestPage = 4096, kLargestPicture = kLargestPage - 2 * kEdge;

  struct Slot {
    int page, x, y;
  };

  /// Pictures of different groups never share a page, so that what shows one group need not keep the others.
  explicit Atlas(const std::vector<Bitmap>& pictures, const std::vector<std::string>& groups = {});

  std::vector<Slot> slots;  // one for each picture
  std::vector<Bitmap> pages;
};

/// Each pixel the mean of a block of two by two; a last odd row or column counts twice.
Bitmap Halved(const Bitmap& page);

/// Writes with straight alpha.
void WritePng(const fs::path& path, Bitmap bitmap);
/// The same, packed tighter and written more slowly, without the filters that take longest to undo as it is read.
void WriteSmallestPng(const fs::path& path, Bitmap bitmap);

}  // namespace pack
