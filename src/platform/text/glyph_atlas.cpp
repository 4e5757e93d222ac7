#include "platform/text/glyph_atlas.h"

#include "platform/core/static.h"
#include "platform/text/glyph_image.h"

namespace platform {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static Static<GlyphAtlas> atlas;
  return *atlas;
}

const GlyphAtlas::Place& GlyphAtlas::PlaceOf(const Face& face, uint32_t glyph) {
  const std::pair key(&face, glyph);
  if (const auto found = places.find(key); found != places.end()) return found->second;

  const Pixels size = CellOf(face, glyph).size;
  const Pixels corner = Reserve(size);
  pages.back()->Write(corner, size, RasterizeGlyph(face, glyph));
  const Vec2 topLeft = Vec2(corner) / float{kPageSide}, bottomRight = Vec2(corner + size) / float{kPageSide};
  return places[key] = {pages.back().get(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

Pixels GlyphAtlas::Reserve(Pixels size) {
  if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (pages.empty() || cursor.y + size.y > kPageSide) {
    pages.push_back(Texture::BlankAlpha(Pixels(kPageSide)));
    cursor = {0, 0};
    rowHeight = 0;
  }
  rowHeight = std::max(rowHeight, size.y);
  return std::exchange(cursor, cursor + Pixels(size.x, 0));
}

}  // namespace platform
