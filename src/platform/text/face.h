#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/text/font.h"

struct hb_font_t;

namespace platform {

/// A box in ems, y upward.
struct GlyphBox {
  glm::vec2 min, max;
};

/// One installed font file. Faces are opened at their first use and never change.
class Face {
 public:
  struct Design {
    const char* family;
    float lineHeight;  // ems
    float weight;      // ems added to each side of a stroke, so that all faces look equally bold
  };

  /// The face of a font. Throws when it is not installed.
  static const Face& Of(Font font);
  /// The face that draws a character: the font's own, else the first that has it, else the font's own with its box.
  static const Face& For(char32_t character, Font font);

  explicit Face(const Design& design);

  bool Has(char32_t character) const;
  GlyphBox InkOf(uint32_t glyph) const;
  hb_font_t* Shaper() const { return shaper.get(); }

  const Design design;
  std::string file;
  int indexInFile = 0;
  float unitsPerEm = 1;

 private:
  std::shared_ptr<hb_font_t> shaper;
};

}  // namespace platform
