/*
 * Shapes a text once into clusters measured in ems, then breaks them into lines at one trial size
 * after another until the block fits its box. A change of size only changes how many ems the box
 * has room for, so the clusters are never shaped again. `Run` takes a size from `FittingSize`,
 * breaks the lines at it and passes each to `Place`, which multiplies by that size to get glyphs
 * and character boxes in the units of the box.
 */
#include "platform/text/text_layout.h"

#include "platform/text/shaping.h"

namespace platform {
namespace {

constexpr float kHalfCapitalHeight = 0.35f;  // ems; capitals are centred in their line, whatever the face
// Slack for rounding, so that a line exactly as wide as the box still fits.
constexpr float kTolerance = 1e-3f;          // ems
// Each step halves the gap between the smallest and the full size, so eight leave 1/256 of it.
constexpr int kFittingSteps = 8;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// Lengths are in ems.
struct Line {
  // A view into the typesetter's own clusters, valid only while that lives.
  std::span<const Cluster> clusters;
  float width = 0, ascent = 0, descent = 0;
};

struct Block {
  std::vector<Line> lines;
  glm::vec2 extent;
  bool splitsWord = false;
};

class Typesetter {
 public:
  Typesetter(const StyledText& text, const LayoutSettings& settings)
      : text(text), settings(settings), clusters(Shape(text, settings.font, settings.rightToLeft)) {}

  TextLayout Run() const {
    TextLayout layout{.size = FittingSize()};
    Block block = Break(layout.size);
    // Smaller than its smallest rather than cut in a word; it still counts as not fitting.
    if (block.splitsWord) {
      // In a box 3 wide, a widest word of 4 ems brings the size down to 0.75, where it just fills
      // a line.
      layout.size = std::min(layout.size, settings.box.x / WidestWord());
      block = Break(layout.size);
    }
    layout.extent = block.extent * layout.size;
    layout.overflows =
        !Fits(block, layout.size) || layout.size < settings.size * settings.smallestScale * (1 - kTolerance);

    // The enumerators 0, 1 and 2 become 0, 0.5 and 1. In a box 10 high, a block of 4 in the middle
    // starts at 5 - 6 * 0.5 = 2; with no limit on the height it also starts at 2, centred on the
    // origin.
    const float fromTop = static_cast<float>(settings.verticalAlign) / 2;
    const float fromLeft = static_cast<float>(settings.align) / 2;
    float top = settings.box.y / 2 - (settings.box.y - layout.extent.y) * fromTop;
    for (const Line& line : block.lines) {
      const float left = (settings.box.x - line.width * layout.size) * fromLeft - settings.box.x / 2;
      Place(line, {left, top - line.ascent * layout.size}, layout);
      top -= (line.ascent + line.descent) * settings.lineSpacing * layout.size;
    }
    return layout;
  }

 private:
  // A side of 0 gives infinite room, so nothing breaks or shrinks on its account.
  glm::vec2 RoomInEms(float size) const {
    const auto limit = [&](float side) { return side > 0 ? side / size + kTolerance : kNoLimit; };
    return {limit(settings.box.x), limit(settings.box.y)};
  }

  bool Fits(const Block& block, float size) const {
    return !block.splitsWord && glm::all(glm::lessThanEqual(block.extent, RoomInEms(size)));
  }

  // Bisects between the smallest size and the full one, taking it that whatever fits at one size
  // also fits at a smaller one. `tooLarge` is known not to fit; `size` is the largest found to
  // fit, or else the smallest allowed, which was not tried. So the result may still not fit, and
  // `Run` checks it again.
  float FittingSize() const {
    float tooLarge = settings.size;
    float size = settings.size * settings.smallestScale;
    if (size >= tooLarge || Fits(Break(tooLarge), tooLarge)) return tooLarge;
    for (int step = 0; step < kFittingSteps; ++step) {
      const float middle = (size + tooLarge) / 2;
      (Fits(Break(middle), middle) ? size : tooLarge) = middle;
    }
    return size;
  }

  /// In ems: what lies between two places where a line may break, without the spaces that may hang over the edge.
  float WidestWord() const {
    float widest = 0, word = 0, spaces = 0;
    for (const Cluster& cluster : clusters) {
      if (cluster.mayStartLine) word = spaces = 0;
      if (cluster.isSpace) {
        spaces += cluster.advance;
      } else {
        // Spaces count only once something follows them before the next break, so trailing ones
        // add nothing.
        word += spaces + cluster.advance;
        spaces = 0;
      }
      widest = std::max(widest, word);
      if (cluster.endsParagraph) word = spaces = 0;
    }
    return widest;
  }

  Block Break(float size) const {
    const float room = settings.wrap ? RoomInEms(size).x : kNoLimit;
    Block block;
    float top = 0;
    for (size_t begin = 0, end = 0; begin < clusters.size(); begin = end) {
      end = EndOfLine(begin, room);
      // A line that ends where the next cluster may not start one has cut a word.
      block.splitsWord |= end < clusters.size() && !clusters[end].mayStartLine;
      const Line& line = block.lines.emplace_back(Measure(std::span(clusters).subspan(begin, end - begin)));
      // Line spacing counts between lines but not after the last: two lines of 1 em at a spacing
      // of 1.5 are 2.5 high, not 3.
      block.extent = {std::max(block.extent.x, line.width), top + line.ascent + line.descent};
      top += (line.ascent + line.descent) * settings.lineSpacing;
    }
    return block;
  }

  /// Spaces may hang over the edge. A word wider than the room is split where it meets the edge, which `Run` undoes.
  size_t EndOfLine(size_t begin, float room) const {
    // Staying at `begin` means that no later break has been found.
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < clusters.size(); ++i) {
      if (clusters[i].endsParagraph) return i + 1;
      if (clusters[i].mayStartLine) lastBreak = i;
      width += clusters[i].advance;
      // `i > begin` leaves at least one cluster on every line, however narrow the room; without it
      // `Break` would never advance.
      if (width > room && i > begin && !clusters[i].isSpace) return lastBreak > begin ? lastBreak : i;
    }
    return clusters.size();
  }

  // The width leaves out trailing spaces, but the height is taken from all clusters, so a line of
  // nothing but spaces keeps its height.
  Line Measure(std::span<const Cluster> all) const {
    Line line{.clusters = all};
    while (!line.clusters.empty() && line.clusters.back().isSpace) {
      line.clusters = line.clusters.first(line.clusters.size() - 1);
    }
    for (const Cluster& cluster : line.clusters) line.width += cluster.advance;
    for (const Cluster& cluster : all) {
      const float scale = text.styles[cluster.character].scale;
      const float half = cluster.face->design.lineHeight / 2;
      // With a line height of 1.2 and a scale of 1, the ascent is 0.6 + 0.35 = 0.95 and the
      // descent 0.25.
      line.ascent = std::max(line.ascent, (half + kHalfCapitalHeight) * scale);
      line.descent = std::max(line.descent, (half - kHalfCapitalHeight) * scale);
    }
    return line;
  }

  void Place(const Line& line, glm::vec2 pen, TextLayout& layout) const {
    std::vector<CharacterBox>& boxes = layout.lines.emplace_back();
    // The pen moves from left to right whatever the script, so the clusters are taken in visual
    // order.
    for (const int index : VisualOrder(line.clusters)) {
      const Cluster& cluster = line.clusters[index];
      const float size = layout.size * text.styles[cluster.character].scale;
      for (const ShapedGlyph& glyph : cluster.glyphs) {
        layout.glyphs.push_back({cluster.face, glyph.id, cluster.character, pen + glyph.offset * layout.size, size});
        // Glyph 0 is what a font shows for a character it lacks.
        if (glyph.id == 0) layout.missing += text.characters[cluster.character];
      }
      boxes.push_back({cluster.character, pen - glm::vec2(0, line.descent) * layout.size,
                       pen + glm::vec2(cluster.advance, line.ascent) * layout.size, pen.y});
      pen.x = boxes.back().max.x;
    }
  }

  const StyledText& text;
  const LayoutSettings& settings;
  const std::vector<Cluster> clusters;
};

}  // namespace

TextLayout LayOut(const StyledText& text, const LayoutSettings& settings) {
  // Written as a negation so that a NaN is turned away too.
  if (!(settings.size > 0)) return {};
  return Typesetter(text, settings).Run();
}

}  // namespace platform
