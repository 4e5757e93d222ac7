#pragma once

#include "platform/graphics/renderer.h"
#include "platform/text/font.h"
#include "platform/text/text_align.h"

namespace platform {

class Face;

/// One glyph of a laid-out text, in its node's frame.
struct GlyphQuad {
  int character = 0;            // its index among the code points of the text without its tags; spaces have no quad
  std::array<Vec2, 4> corners;  // counter-clockwise from the bottom left
  std::array<Color, 4> colors;

  const Face* face = nullptr;
  uint32_t glyph = 0;
  bool bold = false;
};

/// A label in any script, in the world or in the interface. Set its fields at will: it is laid out when it is next
/// drawn or measured. It wraps and shrinks to fit the `UiRect` of its node, or else `box`.
class Text final : public Renderer {
 public:
  static void Describe(Type<Text>& type);
  Text();
  ~Text() override;

  std::string text;  // with the tags of markup.h, unless `richText` is off
  Font font = Font::Rounded;
  float size = 60;        // of an em: canvas pixels in the interface, units in the world
  float minScale = 0.5f;  // how far it may shrink to fit; 1 forbids it
  Color color;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;
  bool rightToLeft = false;  // otherwise the first letter of each paragraph decides
  Vec2 box{0};               // centred on the node; a side of 0 sets no limit

  float outline = 0;  // ems, up to 0.15
  Color outlineColor{0.2f, 0.125f, 0.227f};
  Vec2 shadow{0};  // its offset in ems
  Color shadowColor{0.2f, 0.125f, 0.227f};

  /// Whether it has a `UiRect`.
  bool IsInterface() const;
  /// The width and height of its lines.
  Vec2 Extent() const;
  /// The id of the <link> under a point.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;
  /// Makes the quads afresh, to be read or changed. Changes are drawn until the next call, or until a field changes.
  std::span<GlyphQuad> RebuildQuads();
  /// Says so when a character has no glyph or the text does not fit its box.
  std::optional<std::string> Defect() const;

  /// Lays out `shown` in `shownFont` as this label would, and rasterises up to `most` of the glyphs that it needs and
  /// that no text has drawn yet, so that showing it later costs only the drawing. Returns how many it rasterised.
  int PlaceGlyphs(std::string_view shown, Font shownFont, int most) const;

  void Draw(Painter& painter) const override;

 private:
  struct Geometry;

  Rect Box() const;
  Geometry& Current() const;

  mutable std::unique_ptr<Geometry> geometry;
};

/// The defect of every enabled text that has one, each with its node's path.
List<std::string> FindTextDefects();

}  // namespace platform
