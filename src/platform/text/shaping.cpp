/*
 * Cuts a styled text into runs that HarfBuzz can shape, and gathers the resulting glyphs into
 * clusters measured in ems. ICU first gives embedding levels and line breaks, then a second pass
 * picks faces and scripts; both fill one array with an entry per code point. Neighbours that agree
 * in face, script and level are shaped together, and their clusters come out in reading order.
 * Reordering for display is a separate step, made on one line at a time.
 */
#include "platform/text/shaping.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

namespace platform {
namespace {

/// What is known of a character before it is shaped.
struct Character {
  const Face* face = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
  uint8_t level = 0;
  bool mayStartLine = false;
};

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("cannot lay out text: {}", u_errorName(status)));
}

/// The strict rules keep small kana and the long-vowel mark off the start of a line.
icu::BreakIterator& LineBreaker() {
  // If Check throws, the static stays uninitialised and the next call tries again. The one breaker
  // holds its text and position, so two texts must not be analysed at once.
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance("en@lb=strict", status));
    Check(status);
    return made;
  }();
  return *breaker;
}

// Covers the precomposed syllables, not separate jamo.
bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

void FindLevelsAndBreaks(const std::u32string& text, bool rightToLeft, std::vector<Character>& characters) {
  icu::UnicodeString units;
  for (const char32_t character : text) units.append(static_cast<UChar32>(character));

  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), units.getBuffer(), units.length(), rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR,
                nullptr, &status);
  Check(status);
  icu::BreakIterator& breaker = LineBreaker();
  breaker.setText(units);

  int unit = 0;
  int nextBreak = breaker.next();
  // ICU counts in UTF-16 units and the array in code points, so both positions advance together: a
  // character above U+FFFF moves `unit` by 2 and `i` by 1. The first break lies after the first
  // character, so `text[i - 1]` below exists.
  for (size_t i = 0; i < text.size(); unit += U16_LENGTH(text[i]), ++i) {
    characters[i].level = ubidi_getLevelAt(bidi.getAlias(), unit);
    if (unit != nextBreak) continue;
    // Korean has spaces, and reads better when its words stay whole.
    characters[i].mayStartLine = !(IsHangul(text[i]) && IsHangul(text[i - 1]));
    nextBreak = breaker.next();
  }
}

bool IsInvisible(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// Punctuation continues the script before it, and marks the face as well.
void FindFacesAndScripts(const std::u32string& text, Font font, std::vector<Character>& characters) {
  Character previous{.face = &Face::Of(font)};
  for (size_t i = 0; i < text.size(); ++i) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
    const bool isMark = script == HB_SCRIPT_INHERITED;
    // A mark stays in the face of its base if that face has it, so that both are shaped in one
    // run. Invisible characters never force a change of face, which would split a run for nothing.
    const bool keepsFace = IsInvisible(text[i]) || (isMark && previous.face->Has(text[i]));
    characters[i].face = keepsFace ? previous.face : &Face::For(text[i], font);
    characters[i].script = isMark || script == HB_SCRIPT_COMMON ? previous.script : script;
    previous = characters[i];
  }
}

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

Buffer ShapeRun(const std::u32string& text, size_t begin, size_t end, const Character& run) {
  // Without optional ligatures each letter keeps a quad and a colour of its own.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole text is passed with a range, so HarfBuzz sees the letters around the run, and its
  // cluster values are indexes into the whole text, as AppendClusters expects.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      begin, static_cast<int>(end - begin));
  hb_buffer_set_script(buffer.get(), run.script);
  hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(run.face->Shaper(), buffer.get(), &kNoLigatures, 1);
  // HarfBuzz returns a right-to-left run in visual order. This restores reading order between
  // clusters but keeps the order of the glyphs within each.
  if (run.level % 2) hb_buffer_reverse_clusters(buffer.get());
  return buffer;
}

Cluster StartCluster(int index, char32_t code, const Character& character) {
  return {.character = index,
          .face = character.face,
          .level = character.level,
          .isSpace = u_isWhitespace(static_cast<UChar32>(code)) != 0,
          .endsParagraph = code == U'\n',
          .mayStartLine = character.mayStartLine};
}

void AppendClusters(const Buffer& buffer, const StyledText& text, const std::vector<Character>& characters,
                    std::vector<Cluster>& clusters) {
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    const int index = static_cast<int>(infos[i].cluster);
    const char32_t code = text.characters[index];
    // Glyphs with the same index, such as a letter and its mark, join one cluster.
    if (clusters.empty() || clusters.back().character != index) {
      clusters.push_back(StartCluster(index, code, characters[index]));
    }
    // The cluster stays, without glyph or width, so that a newline can still end its paragraph. A
    // tab goes on to get its advance.
    if (IsInvisible(code) && code != U'\t') continue;

    Cluster& cluster = clusters.back();
    const float scale = text.styles[index].scale;
    // From font units to ems of the text's size: an advance of 600 at 1000 units per em and scale
    // 1.5 becomes 0.9.
    const float toEms = scale / cluster.face->unitsPerEm;
    const glm::vec2 offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) * toEms;
    // Makes room for the weight that drawing adds to the face. Marks that do not advance get none,
    // so they stay over their letter.
    const float widening = positions[i].x_advance > 0 ? cluster.face->design.weight * scale : 0;
    if (!cluster.isSpace) cluster.glyphs.push_back({infos[i].codepoint, offset + glm::vec2(cluster.advance, 0)});
    cluster.advance += static_cast<float>(positions[i].x_advance) * toEms + widening;
  }
}

// Styles and line breaks are left out on purpose: a colour tag or a possible break inside a word
// does not interrupt its shaping.
bool SameRun(const Character& a, const Character& b) {
  return a.face == b.face && a.script == b.script && a.level == b.level;
}

}  // namespace

std::vector<Cluster> Shape(const StyledText& text, Font font, bool rightToLeft) {
  if (text.characters.empty()) return {};
  std::vector<Character> characters(text.characters.size());
  FindLevelsAndBreaks(text.characters, rightToLeft, characters);
  FindFacesAndScripts(text.characters, font, characters);

  std::vector<Cluster> clusters;
  for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    while (end < characters.size() && SameRun(characters[begin], characters[end])) ++end;
    AppendClusters(ShapeRun(text.characters, begin, end, characters[begin]), text, characters, clusters);
  }
  return clusters;
}

std::vector<int> VisualOrder(std::span<const Cluster> line) {
  std::vector<UBiDiLevel> levels;
  for (const Cluster& cluster : line) levels.push_back(cluster.level);
  std::vector<int> order(line.size());
  // Levels 0, 1, 1, 0 give the order 0, 2, 1, 3.
  ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
  return order;
}

}  // namespace platform
