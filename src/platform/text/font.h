#pragma once

#include <string_view>

namespace platform {

/// The typeface that a text tries first. Characters it lacks come from the others, so any font shows any language; the
/// choice decides how shared characters look, such as digits and the Han characters of the four East Asian fonts.
enum class Font { Rounded, Cyrillic, Plain, Arabic, Thai, Chinese, Taiwan, Japanese, Korean };

/// Whether the font itself, without the help of the others, has every character of the text.
bool HasGlyphs(Font font, std::string_view text);

}  // namespace platform
