/*
 * Chooses the language at start, keeps it in the preferences and loads its texts. Start, the
 * language list and `NextLanguage` all go through `SwitchToLanguage`, so the stored id and the
 * loaded texts change together.
 */
#include "shell/localization/language_manager.h"

#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"

namespace shell {

REGISTER(LanguageManager) {
  FIELDS(sTextContainer, gameDetails);
  OPERATIONS(SwitchToLanguage, NextLanguage);
}

void LanguageManager::Awake() {
  if (instance) return Destroy(node());
  instance = this;
  // A stored choice wins over the device; the device or the predefined language counts only until
  // something is stored.
  if (Prefs::Has(kLanguageKey)) return SwitchToLanguage(StoredLanguage());
  SwitchToLanguage(GetLanguageFromDevice(gameDetails->useSystemLanguageOnFirstEntry ? SystemLanguageOf(Device::Locale())
                                                                                    : gameDetails->predefinedLanguage));
}

std::string LanguageManager::StoredLanguage() { return Prefs::GetString(kLanguageKey, "English"); }

std::string LanguageManager::GetLanguageFromDevice(SystemLanguage systemLanguage) {
  using enum SystemLanguage;
  switch (systemLanguage) {
    case Unknown:
    case Finnish:
    case Ukrainian:
      return "English";
    case ChineseSimplified:
      return "Chinese";
    case ChineseTraditional:
      return "Taiwan";
    case SerboCroatian:
      Log("get device lang externally AS, xCode");
      // The system value covers both languages, so the device's language code decides: "hr" gives
      // Croatian, anything else Serbian.
      return Device::LanguageCode() == "hr" ? "Croatian" : "Serbian";
    default:
      // The enum's own name serves as the id, so `French` becomes "French".
      return EnumName(systemLanguage);
  }
}

void LanguageManager::SwitchToLanguage(std::string id) {
  currentLang = std::move(id);
  Prefs::SetString(kLanguageKey, currentLang);
  // The texts must be loaded before the lookups below, or the notices would stay in the previous
  // language.
  sTextContainer->LoadTextFromXMLString(currentLang);
  // The notices that the engine shows by itself follow the language too, where the texts have them.
  if (const auto text = sTextContainer->Find("common.no_browser")) Host::SetNoBrowserText(text->textData);
  if (const auto text = sTextContainer->Find("common.save_failed"))
    DataDirectory::SetSavingFailedNotice(text->textData);
}

void LanguageManager::NextLanguage(int step) {
  const List<LanguagesSO>& languages = sTextContainer->languagesSos;
  tempIndex += step;
  // Passing an end lands on the opposite end, whatever the step: with ten languages, 8 + 3 gives 0
  // and 0 - 1 gives 9.
  if (tempIndex >= languages.Count()) tempIndex = 0;
  if (tempIndex < 0) tempIndex = languages.Count() - 1;
  SwitchToLanguage(languages[tempIndex].languageID);
}

}  // namespace shell
