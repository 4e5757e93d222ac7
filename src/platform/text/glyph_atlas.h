#pragma once

#include "platform/core/math.h"
#include "platform/graphics/texture.h"
#include "platform/text/face.h"

namespace platform {

/// The images of the glyphs that have been drawn so far, packed in rows on pages.
class GlyphAtlas {
 public:
  struct Place {
    const Texture* page = nullptr;
    Rect uv;  // `min` is the glyph's bottom left corner
  };

  static GlyphAtlas& Instance();

  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  /// Hands its images to the next launch's atlas, which places them without rasterising them again.
  ~GlyphAtlas();

  /// Rasterises the glyph the first time it is asked for.
  const Place& PlaceOf(const Face& face, uint32_t glyph);
  bool Holds(const Face& face, uint32_t glyph) const { return places.contains({&face, glyph}); }
  size_t GlyphCount() const { return places.size(); }

 private:
  /// The top left corner of a free block on the last page.
  Pixels Reserve(Pixels size);

  using Key = std::pair<const Face*, uint32_t>;
  struct Placed {
    Place place;
    Pixels corner, size;
  };

  std::map<Key, Placed> places;
  std::vector<TexturePtr> pages;
  Pixels cursor;
  int rowHeight = 0;
};

}  // namespace platform
