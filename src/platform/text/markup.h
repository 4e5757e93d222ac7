// Rich text: <b>, <u>, <color=#80ff80> or <#80ff80>, <color=red>, <size=40>, <size=150%>, <link="id"> and <br>.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What the tags around a character ask for.
struct CharacterStyle {
  std::optional<uint32_t> color;  // 0xRRGGBBAA
  float scale = 1;                // of the text's own size
  bool bold = false;
  bool underline = false;
  int link = -1;  // index into StyledText::links
};

struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  // one per character
  std::vector<std::string> links;
};

/// Takes the tags out of a text. A tag that is unknown, malformed or closes nothing stays as plain text, and one left
/// open runs to the end. `size` is the size against which <size=40> is measured.
StyledText ParseMarkup(std::string_view text, float size);

/// A text whose angle brackets mean nothing.
StyledText PlainText(std::string_view text);

}  // namespace platform
