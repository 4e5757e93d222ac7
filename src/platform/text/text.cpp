/*
 * Draws labels and answers questions about them from a cached layout. Current parses and lays out
 * again only when something the layout depends on has changed, and otherwise remakes just the
 * quads when the centre or colour has. Drawing paints the underlines, then passes over the quads
 * for shadow, outline and glyphs, with images from the shared atlas. The cache is mutable, so even
 * const calls may replace it, and references or spans into it last only until it is rebuilt.
 */
#include "platform/text/text.h"

#include "platform/graphics/painter.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/glyph_image.h"
#include "platform/text/text_layout.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

// In ems.
constexpr float kWidestOutline = 0.15f;
// Added only when drawing. Shaping does not read the bold flag, so bold letters advance no further
// than others.
constexpr float kBoldWeight = 0.016f;
constexpr float kUnderlineTop = -0.1f;
constexpr float kUnderlineBottom = -0.17f;

// The field runs from 0 to 1 over 24 pixels, the spread on both sides of the edge, and an em is 64
// pixels, so this is about 2.67. The widest outline, 0.15 em or 9.6 pixels, thus fits in the
// spread of 12.
constexpr float kFieldPerEm = kGlyphPixelsPerEm / (2.0f * kGlyphSpread);

/// A colour tag replaces the text's colour but fades with it.
Color ColorOf(const CharacterStyle& style, Color base) {
  if (!style.color) return base;
  const auto channel = [&](int shift) { return static_cast<float>(*style.color >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0) * base.a};
}

GlyphQuad QuadOf(const PlacedGlyph& glyph, Vec2 center, const CharacterStyle& style, Color base) {
  const GlyphCell cell = CellOf(*glyph.face, glyph.id);
  // Units per image pixel: at size 32 it is 0.5. The cell includes the spread, so the quad then
  // reaches at least 6 units beyond the ink, which leaves room for outlines.
  const float pixel = glyph.size / kGlyphPixelsPerEm;
  const Vec2 min = center + glyph.origin + Vec2(cell.min) * pixel;
  const Vec2 max = min + Vec2(cell.size) * pixel;
  const Color color = ColorOf(style, base);
  return {
      glyph.character, {min, {max.x, min.y}, max, {min.x, max.y}}, {color, color, color, color}, glyph.face, glyph.id,
      style.bold};
}

/// One pass over all glyphs.
struct Coat {
  Vec2 offset{0};
  float spread = 0;   // ems of the glyph's colour around each glyph
  float outline = 0;  // ems of `outlineColor` around that
  Color outlineColor;
  std::optional<Color> color;  // in place of the glyphs' own
};

void DrawCoat(Painter& painter, std::span<const GlyphQuad> quads, const Coat& coat) {
  for (const GlyphQuad& quad : quads) {
    const auto& [page, uv] = GlyphAtlas::Instance().PlaceOf(*quad.face, quad.glyph);
    const std::array<Vec2, 4> uvs = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
      const Color own = quad.colors[i];
      vertices[i] = {quad.corners[i] + coat.offset, uvs[i],
                     coat.color ? coat.color->WithAlpha(coat.color->a * own.a) : own};
    }
    const float weight = quad.face->design.weight + (quad.bold ? kBoldWeight : 0);
    // Set before each quad, because the weight may differ with the face and with bold.
    painter.SetDistanceField({(weight + coat.spread) * kFieldPerEm, coat.outline * kFieldPerEm, coat.outlineColor});
    painter.Quad(page, vertices);
  }
}

}  // namespace

struct Text::Geometry {
  /// All that the layout depends on.
  struct Source {
    std::string text;
    bool richText = true;
    LayoutSettings settings;
    bool operator==(const Source&) const = default;
  };

  explicit Geometry(Source from)
      : source(std::move(from)),
        styled(source.richText ? ParseMarkup(source.text, source.settings.size) : PlainText(source.text)),
        layout(LayOut(styled, source.settings)) {}

  void BuildQuads(Vec2 newCenter, Color newColor) {
    center = newCenter;
    color = newColor;
    quads.clear();
    for (const PlacedGlyph& glyph : layout.glyphs) {
      quads.push_back(QuadOf(glyph, center, styled.styles[glyph.character], newColor));
    }
  }

  void DrawUnderlines(Painter& painter) const {
    for (const auto& line : layout.lines) {
      for (const CharacterBox& place : line) {
        const CharacterStyle& style = styled.styles[place.character];
        if (!style.underline) continue;
        // Measured by the layout's size and not the character's scale, so the stroke keeps one
        // height and thickness where sizes mix.
        const Rect stroke{center + Vec2(place.min.x, place.baseline + kUnderlineBottom * layout.size),
                          center + Vec2(place.max.x, place.baseline + kUnderlineTop * layout.size)};
        painter.Quad(nullptr, stroke, kWholeTexture, ColorOf(style, *color));
      }
    }
  }

  // Keep these three in this order: members are initialised as declared, and each is made from
  // those before it.
  const Source source;
  const StyledText styled;
  const TextLayout layout;

  Vec2 center;
  std::optional<Color> color;  // empty before the quads are built
  std::vector<GlyphQuad> quads;
};

REGISTER(Text) {
  type.Base<Renderer>();
  FIELDS(text, font, size, minScale, color, align, verticalAlign, lineSpacing, wrap, richText, rightToLeft, box);
  FIELDS(outline, outlineColor, shadow, shadowColor);
  type.Shorthand("text");
  // ParseScale divides by the size.
  type.Require("size must be above 0", [](const Text& label) { return label.size > 0; });
  type.Require("minScale must be above 0 and at most 1",
               [](const Text& label) { return label.minScale > 0 && label.minScale <= 1; });
  type.Require("outline is in ems, from 0 to 0.15",
               [](const Text& label) { return label.outline >= 0 && label.outline <= kWidestOutline; });
}

// Defaulted here, where Geometry is complete, because the unique_ptr must be able to delete it.
Text::Text() = default;
Text::~Text() = default;

bool Text::IsInterface() const { return bool(Get<UiRect>()); }

Rect Text::Box() const {
  const Ref<UiRect> rect = Get<UiRect>();
  return rect ? rect->LocalRect() : Rect::Centered(Vec2(0), box);
}

Text::Geometry& Text::Current() const {
  const Rect room = Box();
  Geometry::Source source{
      text, richText, {font, size, minScale, room.Size(), align, verticalAlign, lineSpacing, wrap, rightToLeft}};
  // The box's size is part of the source but its centre is not, so moving the box keeps the
  // layout. Outline and shadow are in neither test, as Draw reads them afresh.
  if (!geometry || geometry->source != source) geometry = std::make_unique<Geometry>(std::move(source));
  // A new Geometry has no colour yet, so this also builds its first quads.
  if (geometry->center != room.Center() || geometry->color != color) geometry->BuildQuads(room.Center(), color);
  return *geometry;
}

Vec2 Text::Extent() const { return Current().layout.extent; }

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) const {
  const Geometry& current = Current();
  // Character boxes are measured from the centre of the box, so the point is brought into the same
  // frame. It borrows the node's depth, as a world point here has only x and y.
  const Vec2 point = Vec2(node().ToLocal(Vec3(worldPoint, node().Position().z))) - current.center;
  for (const auto& line : current.layout.lines) {
    for (const CharacterBox& place : line) {
      const int link = current.styled.styles[place.character].link;
      if (link >= 0 && Rect{place.min, place.max}.Contains(point)) return current.styled.links[link];
    }
  }
  return std::nullopt;
}

std::span<GlyphQuad> Text::RebuildQuads() {
  Geometry& current = Current();
  // Current may have kept quads that a caller changed, so they are built again without condition.
  current.BuildQuads(current.center, color);
  return current.quads;
}

std::optional<std::string> Text::Defect() const {
  const TextLayout& layout = Current().layout;
  if (!layout.missing.empty()) {
    return fmt::format("no font has U+{:04X} of \"{}\"", static_cast<uint32_t>(layout.missing.front()), text);
  }
  if (!layout.overflows) return std::nullopt;
  return fmt::format("\"{}\" does not fit its box of {:g} x {:g}", text, Box().Width(), Box().Height());
}

int Text::PlaceGlyphs(std::string_view shown, Font shownFont, int most) const {
  const StyledText styled = richText ? ParseMarkup(shown, size) : PlainText(shown);
  // Apart from the font, these settings must match those in Current, or the glyphs may be prepared
  // for another layout.
  const TextLayout layout =
      LayOut(styled, {shownFont, size, minScale, Box().Size(), align, verticalAlign, lineSpacing, wrap, rightToLeft});
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  int placed = 0;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (placed == most) break;
    // Glyphs already held do not count towards `most`, so repeated calls work through a long text
    // bit by bit. A result below a positive `most` means that none are left.
    if (atlas.Holds(*glyph.face, glyph.id)) continue;
    atlas.PlaceOf(*glyph.face, glyph.id);
    ++placed;
  }
  return placed;
}

void Text::Draw(Painter& painter) const {
  const Geometry& current = Current();
  const float width = std::min(outline, kWidestOutline);
  current.DrawUnderlines(painter);
  // Coat by coat, so that no outline covers the letter before it.
  if (shadow != Vec2(0)) {
    // The spread widens the shadow by the outline's width, so it matches the outlined letter.
    DrawCoat(painter, current.quads, {.offset = shadow * current.layout.size, .spread = width, .color = shadowColor});
  }
  if (width > 0) DrawCoat(painter, current.quads, {.outline = width, .outlineColor = outlineColor});
  // The plain coat comes last and covers whatever the outlines laid over neighbouring letters.
  DrawCoat(painter, current.quads, {});
}

List<std::string> FindTextDefects() {
  List<std::string> defects;
  for (const Ref<Text>& label : FindComponents<Text>()) {
    if (!label->IsActiveAndEnabled()) continue;
    // Defect lays the text out first if its cache is stale, so this also works before anything is
    // drawn.
    if (const auto defect = label->Defect()) defects.push_back(label->node().Path() + ": " + *defect);
  }
  return defects;
}

}  // namespace platform
