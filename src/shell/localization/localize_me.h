#pragma once

#include "platform/text/font.h"
#include "shell/localization/scriptable_text.h"

namespace shell {

/// Shows a translatable text in the `Text` beside it, in the font of the current language: "LocalizeMe": "common.play".
class LocalizeMe final : public Component {
 public:
  enum class CaseChange { NO_CHANGE, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD, CAPITAL_EVERY_WORD };

  /// A placeholder and what stands in its place. Content may give the code alone.
  struct ReplaceText {
    static void Describe(Type<ReplaceText>& type);
    std::string code, replaceText;
  };

  static void Describe(Type<LocalizeMe>& type);

  void RefreshMe();
  /// What the label shows once enabled, and in which font, with nothing changed yet.
  std::string TextToShow() const;
  Font FontToShow() const;
  void SetReplaceText(int index, std::string text);
  void SetReplaceText(int index, int number) { SetReplaceText(index, std::to_string(number)); }
  /// Shows another text, and follows that one from now on.
  void SetTextContainer(Shared<ScriptableText> text);

  // For authoring.

  /// Takes the record that reads as the label does.
  void Localize();
  /// Writes the label into the record.
  void UpdateSO();
  bool AreTextsTheSame() const;
  std::string GetCurrentText() const;
  void SetCurrentText(std::string text);

  List<ReplaceText> replaceTexts;
  CaseChange changeCaseType = CaseChange::NO_CHANGE;
  Shared<ScriptableText> textContainer;
  Event<> didFinishLocalizationEvent;
  /// Which of the container's looks comes with a change of font; with none, the label keeps its own.
  bool flat = false, drop = false, outline = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetUpFont();
};

}  // namespace shell
