/*
 * Opens a legal page as a web address or as a bundled file, and maps the game's language names to
 * the consent screen's languages. Open tests for a web address first and otherwise asks PageOf for
 * a file; finding none is logged and returns false.
 */
#include "services/consent/legal_pages.h"

#include "platform/content/bundles.h"
#include "platform/core/strings.h"
#include "platform/device/host.h"
#include "platform/net/web.h"

namespace services {

bool LegalPages::Open(std::string_view link, Language language) {
  if (Web::IsWebAddress(link)) return Host::OpenAddress(link);
  const auto page = PageOf(link, language);
  if (!page) {
    LogError("The page {} is missing", link);
    return false;
  }
  return Host::OpenFile(*page);
}

std::optional<std::filesystem::path> LegalPages::PageOf(std::string_view link, Language language) {
  for (const Language tried : {language, Language::en}) {
    // For "legal/{language}.html" in German this tries legal/de.html, then legal/en.html. A link
    // without the placeholder gives the same path both times.
    const std::filesystem::path page = Bundles::FileOf(ReplaceAll(std::string(link), "{language}", EnumName(tried)));
    // With an error code the file test returns false instead of throwing, so an absent page leads
    // on to the next language.
    std::error_code missing;
    if (std::filesystem::is_regular_file(page, missing)) return page;
  }
  return std::nullopt;
}

LegalPages::Language LegalPages::ForGameLanguage(std::string_view languageId) {
  static const std::map<std::string_view, Language> kLanguages{
      {"English", Language::en},   {"Arabic", Language::ar},  {"Japanese", Language::ja}, {"Korean", Language::ko},
      {"Serbian", Language::sr},   {"Chinese", Language::zh}, {"Taiwan", Language::zh},   {"Danish", Language::da},
      {"German", Language::de},    {"Spanish", Language::es}, {"French", Language::fr},   {"Portuguese", Language::pt},
      {"Italian", Language::it},   {"Russian", Language::ru}, {"Turkish", Language::tr},  {"Vietnamese", Language::vi},
      {"Norwegian", Language::nb}, {"Swedish", Language::sv}, {"Dutch", Language::nl}};
  // The match is exact, letter case included: "German" gives de, but "german" falls back to
  // English.
  const auto found = kLanguages.find(languageId);
  return found == kLanguages.end() ? Language::en : found->second;
}

}  // namespace services
