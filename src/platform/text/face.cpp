/*
 * Finds installed fonts through Fontconfig and opens them with HarfBuzz, to tell which characters
 * a face has and how large its glyphs are. A Font value is an index into the design table; FaceAt
 * opens that entry at its first use and hands out the same object from then on. For searches the
 * table when the wanted face lacks a character, whereas HasGlyphs asks that one face only.
 */
#include "platform/text/face.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <unicode/uchar.h>

#include "platform/core/mapped_files.h"
#include "platform/text/unicode.h"

namespace platform {
namespace {

/// In the order of `Font`, which is also the order of fallback; the symbol faces serve as fallback only.
constexpr Face::Design kDesigns[] = {
    {"Quicksand", 1.18f, 0.013f},     {"Comfortaa", 1.22f, 0.019f},    {"Noto Sans", 1.22f, 0},
    {"Noto Sans Arabic", 1.45f, 0},   {"Noto Sans Thai", 1.42f, 0},    {"Noto Sans CJK SC", 1.25f, 0},
    {"Noto Sans CJK TC", 1.25f, 0},   {"Noto Sans CJK JP", 1.25f, 0},  {"Noto Sans CJK KR", 1.25f, 0},
    {"Noto Sans Symbols2", 1.18f, 0}, {"Noto Sans Symbols", 1.18f, 0},
};

// The elements of the array never move, so pointers to a face stay valid; GlyphAtlas uses them as
// keys. If opening throws, the slot stays empty and the next call tries again.
const Face& FaceAt(size_t index) {
  static std::array<std::optional<Face>, std::size(kDesigns)> faces;
  if (!faces[index]) faces[index].emplace(kDesigns[index]);
  return *faces[index];
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::string StringOf(const Pattern& pattern, const char* property) {
  FcChar8* value = nullptr;
  FcPatternGetString(pattern.get(), property, 0, &value);
  return value ? reinterpret_cast<const char*>(value) : "";
}

Pattern FindBold(const char* family) {
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> installed(FcInitLoadConfigAndFonts(),
                                                                               FcConfigDestroy);
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                      FC_WEIGHT_BOLD, static_cast<char*>(nullptr)),
                       FcPatternDestroy);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  Pattern found(FcFontMatch(installed.get(), wanted.get(), &result), FcPatternDestroy);
  // FcFontMatch settles for the nearest font when the family is absent, so the name is compared to
  // catch a substitute.
  if (!found || StringOf(found, FC_FAMILY) != family) {
    throw std::runtime_error(fmt::format("the font \"{}\" is not installed: run scripts/setup", family));
  }
  return found;
}

}  // namespace

const Face& Face::Of(Font font) { return FaceAt(static_cast<size_t>(font)); }

const Face& Face::For(char32_t character, Font font) {
  const Face& own = Of(font);
  if (own.Has(character)) return own;
  // Faces are opened as the search reaches them: a character that none has opens all eleven, and a
  // font that is not installed throws here.
  for (size_t i = 0; i < std::size(kDesigns); ++i) {
    if (FaceAt(i).Has(character)) return FaceAt(i);
  }
  return own;
}

Face::Face(const Design& design) : design(design) {
  const Pattern found = FindBold(design.family);
  file = StringOf(found, FC_FILE);
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &indexInFile);
  // The shaper and the rasteriser map the file only to read it: the pages that they read may be let go of.
  NoteReadOnlyFile(file);

  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, indexInFile);
  unitsPerEm = static_cast<float>(hb_face_get_upem(face));
  // The font holds its own reference to the face, and the face to the blob, so the two destroy
  // calls below give up only this constructor's references.
  shaper.reset(hb_font_create(face), hb_font_destroy);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

bool Face::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
}

GlyphBox Face::InkOf(uint32_t glyph) const {
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(shaper.get(), glyph, &ink);
  // HarfBuzz gives the height as negative, down from the top edge: a y_bearing of 700 and a height
  // of -710 at 1000 units per em span -0.01 to 0.7. A glyph without extents keeps the zeroed box.
  return {glm::vec2(ink.x_bearing, ink.y_bearing + ink.height) / unitsPerEm,
          glm::vec2(ink.x_bearing + ink.width, ink.y_bearing) / unitsPerEm};
}

bool HasGlyphs(Font font, std::string_view text) {
  return std::ranges::all_of(DecodeUtf8(text), [&](char32_t character) {
    // Whitespace passes without a glyph, and so does an empty text.
    return u_isspace(static_cast<UChar32>(character)) || Face::Of(font).Has(character);
  });
}

}  // namespace platform
