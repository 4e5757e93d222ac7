/*
 * Shows one language in an active or an inactive look and reports a click, with its id, to the
 * dialog that set it up.
 */
#include "shell/localization/language_button.h"

#include "platform/ui/button.h"
#include "shell/localization/choose_language_dialog.h"

namespace shell {

REGISTER(LanguageButton) {
  FIELDS(activeState, inactiveState, langNameTxt, langName2Txt, chooseLanguageDialog, currentLanguageId);
  OPERATIONS(SetUpState, ButtonClicked);
}

void LanguageButton::Start() { Get<Button>()->onClick.Add(this, &LanguageButton::ButtonClicked); }

void LanguageButton::SetLangButton(const LanguagesSO& language, Ref<ChooseLanguageDialog> dialog, bool active) {
  chooseLanguageDialog = dialog;
  ShowName(language);
  SetUpState(active);
  // The id is set here and not in `ShowName`, so naming a button ahead of time changes only its
  // text.
  currentLanguageId = language.languageID;
}

void LanguageButton::ShowName(const LanguagesSO& language) {
  langNameTxt->text = langName2Txt->text = language.nativeName;
}

// Exactly one of the two looks is switched on, which is why the name is written on both.
void LanguageButton::SetUpState(bool active) {
  activeState->SetActive(active);
  inactiveState->SetActive(!active);
}

void LanguageButton::ButtonClicked() {
  Log("Language button: {}", currentLanguageId);
  chooseLanguageDialog->SwitchLanguage(currentLanguageId);
}

}  // namespace shell
