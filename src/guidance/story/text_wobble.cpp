/*
 * Each frame, `Update` shifts the quads that `RebuildQuads` hands it by an offset from `Wobble`,
 * whose phase is the time plus a share for the letter or the word. The word version depends on the
 * map that `Start` makes from character to word, so a text changed later is still moved by its old
 * word numbers.
 */
#include "guidance/story/text_wobble.h"

#include "platform/text/text.h"
#include "platform/text/unicode.h"

namespace guidance {
namespace {

constexpr float kRainbowsPerUnit = 0.001f;

void Move(GlyphQuad& quad, Vec2 offset) {
  for (Vec2& corner : quad.corners) corner += offset;
}

}  // namespace

REGISTER(TextWobble) {
  FIELDS(x_offset_multiplier, y_offset_multiplier, x_Sin_multiplier, y_Cos_multiplier);
  type.Require("its node needs a Text", [](const Component& self) { return bool(self.Get<Text>()); });
}

REGISTER(CharacterWobble) {
  type.Base<TextWobble>();
  FIELDS(offsetParam);
}

REGISTER(WordWobble) {
  type.Base<TextWobble>();
  FIELDS(rainbow);
  type.Require("a rainbow needs two colours", [](const WordWobble& self) { return self.rainbow.Count() >= 2; });
}

Vec2 TextWobble::Wobble(float time) const {
  return {x_offset_multiplier * std::sin(x_Sin_multiplier * time),
          y_offset_multiplier * std::cos(y_Cos_multiplier * time)};
}

void CharacterWobble::Update() {
  for (GlyphQuad& quad : Get<Text>()->RebuildQuads()) {
    Move(quad, Wobble(Time::Now() + offsetParam * static_cast<float>(quad.character)));
  }
}

void WordWobble::Start() {
  int word = 0;
  for (const char32_t character : DecodeUtf8(Get<Text>()->text)) {
    // "ab c" gives 0, 0, -1, 1. Two spaces in a row leave a number unused, which only widens the
    // phase between their neighbours.
    wordOf.push_back(character == ' ' ? -1 : word);
    if (character == ' ') ++word;
  }
}

void WordWobble::Update() {
  for (GlyphQuad& quad : Get<Text>()->RebuildQuads()) {
    // Spaces, and characters beyond the text that `Start` saw, stay still and keep their colours.
    if (!wordOf.HasIndex(quad.character) || wordOf[quad.character] < 0) continue;
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      // The colour goes by corner, so it changes within a letter too; one rainbow spans 1000
      // units.
      quad.colors[i] = RainbowAt(Repeat(Time::Now() + quad.corners[i].x * kRainbowsPerUnit, 1));
    }
    Move(quad, Wobble(Time::Now() + static_cast<float>(wordOf[quad.character])));
  }
}

Color WordWobble::RainbowAt(float share) const {
  const float place = share * static_cast<float>(rainbow.Count() - 1);
  // With three colours, a share of 0.75 gives place 1.5, halfway from the second to the third. The
  // limit makes a share of 1 end on the last pair instead of reading past the list.
  const int before = std::min(static_cast<int>(place), rainbow.Count() - 2);
  return Lerp(rainbow[before], rainbow[before + 1], place - static_cast<float>(before));
}

}  // namespace guidance
