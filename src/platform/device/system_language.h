#pragma once

#include <string_view>

namespace platform {

/// The languages that a device can be told to be set to.
// clang-format off
enum class SystemLanguage {
  Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Finnish, French,
  German, Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian,
  SerboCroatian, Slovak, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};
// clang-format on

/// The language of a locale such as "pt_BR", "zh-Hant" or "de".
SystemLanguage SystemLanguageOf(std::string_view locale);

}  // namespace platform
