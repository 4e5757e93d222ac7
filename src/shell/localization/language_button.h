#pragma once

#include "platform/text/text.h"
#include "shell/localization/scriptable_text_container.h"

namespace shell {

class ChooseLanguageDialog;

/// One language of the language list. It listens to the `Button` beside it.
class LanguageButton final : public Component {
 public:
  static void Describe(Type<LanguageButton>& type);

  void SetLangButton(const LanguagesSO& language, Ref<ChooseLanguageDialog> dialog, bool active);
  void SetUpState(bool active);
  /// Writes the language's own name on both of its states.
  void ShowName(const LanguagesSO& language);
  void ButtonClicked();

  std::string currentLanguageId = "English";

 private:
  void Start() override;

  Ref<Node> activeState, inactiveState;
  Ref<Text> langNameTxt, langName2Txt;
  Ref<ChooseLanguageDialog> chooseLanguageDialog;
};

}  // namespace shell
