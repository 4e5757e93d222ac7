/*
 * Maps a locale to a language by the part before its first separator, looked up in a table.
 * Chinese is settled before the table, because there the rest of the locale decides between the
 * two scripts. Matching is case-sensitive, and a code that is not listed gives Unknown.
 */
#include "platform/device/system_language.h"

#include "platform/core/strings.h"

namespace platform {
namespace {

using enum SystemLanguage;

// Several codes may share a language: "nb", "nn" and "no" are all Norwegian.
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"ar", Arabic},     {"bs", SerboCroatian}, {"cs", Czech},     {"da", Danish},    {"de", German},
    {"en", English},    {"es", Spanish},       {"fi", Finnish},   {"fr", French},    {"hr", SerboCroatian},
    {"hu", Hungarian},  {"id", Indonesian},    {"it", Italian},   {"ja", Japanese},  {"ko", Korean},
    {"nb", Norwegian},  {"nl", Dutch},         {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian},      {"ru", Russian},   {"sk", Slovak},    {"sr", SerboCroatian},
    {"sv", Swedish},    {"th", Thai},          {"tr", Turkish},   {"uk", Ukrainian}, {"vi", Vietnamese},
};

bool IsTraditionalChinese(std::string_view locale) {
  const List<std::string_view> signs = {"Hant", "TW", "HK", "MO"};
  // A named script outranks the region: "zh-Hans-HK" is simplified despite its "HK", while "zh_HK"
  // is traditional.
  return !Contains(locale, "Hans") && signs.Any([&](std::string_view sign) { return Contains(locale, sign); });
}

}  // namespace

SystemLanguage SystemLanguageOf(std::string_view locale) {
  const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@"));
  // A bare "zh" shows no sign of either script and counts as simplified.
  if (wanted == "zh") return IsTraditionalChinese(locale) ? ChineseTraditional : ChineseSimplified;
  for (const auto& [code, language] : kLanguageCodes) {
    if (code == wanted) return language;
  }
  return Unknown;
}

}  // namespace platform
