/*
 * Converts between UTF-8 and code points, and changes or compares letter case, by passing through
 * ICU's UTF-16 strings.
 */
#include "platform/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  const icu::UnicodeString units = FromUtf8(text);
  std::u32string result;
  // Moves by whole code points, since one above U+FFFF takes two units: U+1F600 advances `i` by 2.
  for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) result.push_back(units.char32At(i));
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  icu::UnicodeString units;
  for (const char32_t character : text) units.append(static_cast<UChar32>(character));
  return ToUtf8(units);
}

std::string ToUpper(std::string_view text, const std::string& language) {
  // The result may be longer than the text, as ß becomes SS.
  return ToUtf8(FromUtf8(text).toUpper(icu::Locale(language.c_str())));
}

std::string ToLower(std::string_view text, const std::string& language) {
  return ToUtf8(FromUtf8(text).toLower(icu::Locale(language.c_str())));
}

bool EqualWhenFolded(std::string_view a, std::string_view b) {
  // Folding is full, so "Straße" equals "STRASSE", which comparing character by character would
  // miss.
  return FromUtf8(a).caseCompare(FromUtf8(b), U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace platform
