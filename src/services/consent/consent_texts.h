// The texts of the first scene, which comes before the game's own localization. The language is the device's, and a
// text is found by its position in content/GdprLocalizations/<language>.xml.
#pragma once

#include "game.h"
#include "platform/text/font.h"
#include "platform/ui/pointer.h"

namespace services {

/// Holds the language and its texts. Under --debug-keys, X steps through the languages.
class LocalizationManager final : public Component {
 public:
  enum class LaguageEnums { NotDefined, en, ar, ja, ko, sr, zh, da, de, es, fr, pt, it, ru, tr, vi, nb, sv, nl };

  static void Describe(Type<LocalizationManager>& type);
  static inline Ref<LocalizationManager> instance;
  /// The texts must be applied again.
  static inline Static<Event<>> LocalizeUITexts;

  LocalizationManager() { instance = this; }

  /// The language in use: the device's, found at the first call.
  static LaguageEnums deviceLanguageLocalization();
  /// English for a device set to none of the others.
  static LaguageEnums GetSystemLanguage();

  /// In English for a language that has no file.
  std::string ReturnLocalizedText(int indexInXml);
  Font ReturnAppropriateFont() const;
  void SetupLocalization();
  void InvalidateXmlNode() { xmlHolder.clear(); }

 private:
  void Start() override { SetupLocalization(); }
  void Update() override;

  static inline Static<std::optional<LaguageEnums>> _SystemDeviceLang;

  Font universalFont = Font::Rounded, arabicFont = Font::Arabic, koreanFont = Font::Korean, japanFont = Font::Japanese,
       chineseFont = Font::Chinese;
  List<std::string> xmlHolder;
  int tempValueForTestingLocalisation = 1;
};

/// Fills the `Text` beside it.
class LocalizationObjectController final : public Component {
 public:
  static void Describe(Type<LocalizationObjectController>& type);
  void LocalizeText();

 private:
  void OnEnable() override;
  void OnDisable() override { LocalizationManager::LocalizeUITexts->Remove(this); }

  int indexInXml = 0;
  LocalizationManager::LaguageEnums lastTextLocalizationLanguage = LocalizationManager::LaguageEnums::NotDefined;
};

/// Fills the `Text` beside it with the consent text, and hears taps on its two links.
class PrivacyPolicyLinkedText final : public Component, public PointerListener {
 public:
  static void Describe(Type<PrivacyPolicyLinkedText>& type);
  void SetupAppropriateLocalization();
  void OnPointerClick(const PointerEvent& event) override;

  Event<> privacyPolicyClicked, termsOfServicesClicked;

 private:
  void OnEnable() override;
  void OnDisable() override { LocalizationManager::LocalizeUITexts->Remove(this); }
  void Start() override { SetupAppropriateLocalization(); }
};

}  // namespace services
