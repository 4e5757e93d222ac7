#pragma once

#include "services/consent/consent_texts.h"

namespace services {

/// The privacy policy and the terms of use come with the game as pages, one of each in every language of the consent
/// screen, so that they can be read without a connection.
class LegalPages {
 public:
  using Language = LocalizationManager::LaguageEnums;

  /// A link of the game's data: a web address, which is opened as it stands, or the path of a page below content/ in
  /// which "{language}" stands for the language's code. A language that has no page shows the English one.
  static bool Open(std::string_view link, Language language);
  /// Where that page lies, if it is there.
  static std::optional<std::filesystem::path> PageOf(std::string_view link, Language language);
  /// The consent screen's language for one of the game's, named as "German"; English for one it does not have.
  static Language ForGameLanguage(std::string_view languageId);
};

}  // namespace services
