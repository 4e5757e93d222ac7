/*
 * Converts between bitmaps and PNG bytes with libpng's simplified interface, with four bytes a
 * pixel on both sides. Encoding throws when libpng fails, while decoding returns nothing, since
 * its input may be any bytes.
 */
#include "platform/graphics/bitmap.h"

#include <png.h>

namespace platform {
namespace {

constexpr png_uint_32 kLongestSide = 8192;

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(bitmap.size.x),
                .height = static_cast<png_uint_32>(bitmap.size.y),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound for the buffer; the write puts the true length in its place, and the
  // string is then cut to it.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(length, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot encode the picture: {}", png.message));
  }
  bytes.resize(length);
  return bytes;
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng allocated on every way out; `png` itself stays on the stack.
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Tested before the pixels are allocated, so a bitmap takes at most 8192 x 8192 x 4 bytes, 256
  // MiB.
  if (std::max(png.width, png.height) > kLongestSide) return std::nullopt;

  // Reading the header fills in the file's own format; overwriting it afterwards makes libpng
  // convert to RGBA.
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(Pixels(png.width, png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

}  // namespace platform
