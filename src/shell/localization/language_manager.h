#pragma once

#include "platform/device/system_language.h"
#include "shell/game_details.h"
#include "shell/localization/scriptable_text_container.h"

namespace shell {

/// Holds the interface language: the stored one, or on the first launch the device's.
class LanguageManager final : public Component {
 public:
  static constexpr std::string_view kLanguageKey = "CurrentLanguage";
  static inline Ref<LanguageManager> instance;

  static void Describe(Type<LanguageManager>& type);
  /// The id in the preferences; "English" when there is none.
  static std::string StoredLanguage();
  static std::string GetLanguageFromDevice(SystemLanguage systemLanguage);

  /// Stores the choice and loads its texts.
  void SwitchToLanguage(std::string id);
  /// Steps through the languages; past either end it lands on the other.
  void NextLanguage(int step);

  Shared<ScriptableTextContainer> sTextContainer = ScriptableTextContainer::Instance();
  Shared<GameDetails> gameDetails = MakeShared<GameDetails>();
  std::string currentLang = "English";

 private:
  void Awake() override;

  int tempIndex = 0;
};

}  // namespace shell
