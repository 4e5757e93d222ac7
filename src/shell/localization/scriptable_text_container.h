#pragma once

#include "platform/text/font.h"
#include "shell/localization/scriptable_text.h"

namespace shell {

/// An interface language.
struct LanguagesSO {
  static void Describe(Type<LanguagesSO>& type);

  std::string languageID;  // its English name, which also names its file
  std::string nativeName;
};

/// A look that goes with a font. Lengths are in ems.
struct FontMaterial {
  static void Describe(Type<FontMaterial>& type);

  float outline = 0;
  Vec2 shadow{0};
};

/// Every translatable text, the languages that can be loaded into them, and the font for each script.
class ScriptableTextContainer {
 public:
  static void Describe(Type<ScriptableTextContainer>& type);
  /// The game's one container. Its texts are English until a language is loaded.
  static Shared<ScriptableTextContainer> Instance();

  /// The text with a key such as "common.play", or none.
  Shared<ScriptableText> Find(std::string_view key) const;
  /// The first text that now reads so, or none. Nothing is created.
  Shared<ScriptableText> CreateNewScriptableText(std::string_view text) const;

  /// An id that no language has loads nothing.
  void LoadTextFromXMLString(std::string_view languageName);
  /// A missing or malformed file is a fault, and leaves the language as it was.
  void LoadTextFromXML(const LanguagesSO& language);
  /// These two leave the player's stored choice as it is.
  void NextLang() { StepLanguage(1); }
  void PrevLang() { StepLanguage(-1); }

  /// Both write the current texts to the log.
  void CreateXMLFromTexts() const;
  void CreateCSVFromTexts() const;

  List<Shared<ScriptableText>> scriptableTexts;
  List<LanguagesSO> languagesSos;
  std::string currentLanguage;  // empty until one is loaded
  int currentLangIndex = 0;

  Font tmProFontAsset_flat = Font::Rounded;
  Font tmProFontAsset_arabic = Font::Arabic;
  Font tmProFontAsset_chinese = Font::Chinese;
  Font tmProFontAsset_japanese = Font::Japanese;
  Font tmProFontAsset_korean = Font::Korean;
  Font tmProFontAsset_vietnamese = Font::Rounded;
  Font tmProFontAsset_thai = Font::Thai;
  Font tmProFontAsset_taiwan = Font::Taiwan;
  Font tmProFontAssetCyrillic = Font::Cyrillic;
  FontMaterial default_flat_material, default_drop_material, default_outline_material;
  FontMaterial cyrillicFlatMaterial, cyrillicDropMaterial;

 private:
  void CreateTexts();
  void StepLanguage(int step);
  int IndexOfLanguage(std::string_view id) const;

  std::map<std::string, Shared<ScriptableText>, std::less<>> byKey;
};

}  // namespace shell
