#include "platform/text/glyph_atlas.h"

#include "platform/core/static.h"
#include "platform/text/glyph_image.h"

namespace platform {
namespace {

constexpr int kPageSide = 1024;

/// The images of the last launch's atlas that this one has not placed yet. Faces live as long as the process.
std::map<std::pair<const Face*, uint32_t>, std::vector<uint8_t>>& Handed() {
  static std::map<std::pair<const Face*, uint32_t>, std::vector<uint8_t>> images;
  return images;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static Static<GlyphAtlas> atlas;
  return *atlas;
}

GlyphAtlas::~GlyphAtlas() {
  // Only the last launch's, so that what is kept stays one atlas's worth however many launches went before.
  auto& handed = Handed();
  handed.clear();
  for (const auto& [key, placed] : places) {
    const std::span<const uint8_t> page = placed.place.page->AlphaRows();
    std::vector<uint8_t>& rows = handed[key];
    rows.reserve(static_cast<size_t>(placed.size.x) * placed.size.y);
    for (int y = 0; y < placed.size.y; ++y) {
      const auto start = page.begin() + (placed.corner.y + y) * kPageSide + placed.corner.x;
      rows.insert(rows.end(), start, start + placed.size.x);
    }
  }
}

const GlyphAtlas::Place& GlyphAtlas::PlaceOf(const Face& face, uint32_t glyph) {
  const Key key(&face, glyph);
  if (const auto found = places.find(key); found != places.end()) return found->second.place;

  const Pixels size = CellOf(face, glyph).size;
  const Pixels corner = Reserve(size);
  auto handed = Handed().extract(key);
  pages.back()->Write(corner, size, handed ? handed.mapped() : RasterizeGlyph(face, glyph));
  const Vec2 topLeft = Vec2(corner) / float{kPageSide}, bottomRight = Vec2(corner + size) / float{kPageSide};
  const Place place{pages.back().get(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
  return (places[key] = {place, corner, size}).place;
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
