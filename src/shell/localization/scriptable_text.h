#pragma once

#include "game.h"

namespace shell {

class LocalizeMe;

/// One translatable text, shared by everything that shows or reads it.
class ScriptableText {
 public:
  void SetData(int number, std::string text);
  /// Takes a new text and shows it.
  void LocalizeAsset(std::string text);
  /// Makes every listener show the text again.
  void Refresh() const;
  void SaveOriginal() { originalTextData = textData; }
  void ResetData() { LocalizeAsset(originalTextData); }

  void RegisterNewListener(LocalizeMe& component);
  void DeleteListener(LocalizeMe& component);

  int numberInXML = 0;   // its position in every language's file
  std::string textData;  // in the current language

 private:
  std::string originalTextData;
  List<Ref<LocalizeMe>> listeners;
};

/// The text with a key such as "common.play", in the current language. An unknown key is a fault.
const std::string& Localized(std::string_view key);

}  // namespace shell

/// Content names a text by its key.
template <>
struct platform::Codec<platform::Shared<shell::ScriptableText>> {
  static void Read(Shared<shell::ScriptableText>& text, const Reader& reader);
};
