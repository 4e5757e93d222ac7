/*
 * Fills a fixed row of buttons from the list of languages, passes a choice on to the
 * `LanguageManager` and marks the chosen button. The names are written early, while the settings
 * are open, so that their glyphs can be ready before the list is shown.
 */
#include "shell/localization/choose_language_dialog.h"

#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/language_button.h"
#include "shell/localization/language_manager.h"

namespace shell {

REGISTER(ChooseLanguageDialog) {
  FIELDS(languages, holderLang, scrollBar, assetbarSpeed);
  OPERATIONS(SetUpLanguages, SwitchLanguage, DownArrowClicked);
  type.Require("holderLang must be set", [](const ChooseLanguageDialog& dialog) { return bool(dialog.holderLang); });
  type.AfterLoad([](ChooseLanguageDialog& dialog) {
    // The names need the faces of every script, so they wait for the settings, the one screen that opens the list.
    dialog.WorkAhead([&dialog] {
      const auto screens = UIManager::instance;
      // True keeps the job waiting for a later turn; it ends once the names are written.
      if (!screens || !screens->IsOpen(DialogIDs::MainSettings)) return true;
      dialog.NameButtons();
      // The owner may already have gone through the old texts, so it has to start over with the
      // new names.
      if (const auto owner = dialog.node().GetInParents<DialogInstance>()) owner->PlaceGlyphsAheadAgain();
      return false;
    });
  });
}

void ChooseLanguageDialog::NameButtons() {
  // Button and language are matched by index, and the shorter of the two lists ends the loop.
  for (int i = 0; i < holderLang->ChildCount() && languages.HasIndex(i); ++i) {
    holderLang->Child(i)->Get<LanguageButton>()->ShowName(languages[i]);
  }
}

void ChooseLanguageDialog::SetUpLanguages() {
  const std::string stored = LanguageManager::StoredLanguage();
  for (int i = 0; i < holderLang->ChildCount(); ++i) {
    const Ref<Node> child = holderLang->Child(i);
    if (languages.HasIndex(i)) {
      child->Get<LanguageButton>()->SetLangButton(languages[i], this, languages[i].languageID == stored);
    } else {
      // With three languages and five buttons, the buttons at 3 and 4 are hidden.
      child->SetActive(false);
    }
  }
}

void ChooseLanguageDialog::SwitchLanguage(std::string id) {
  Log("Switch language: {}", id);
  if (LanguageManager::instance) LanguageManager::instance->SwitchToLanguage(id);
  for (const Ref<LanguageButton>& button : holderLang->GetAllInChildren<LanguageButton>()) {
    button->SetUpState(button->currentLanguageId == id);
  }
}

void ChooseLanguageDialog::DownArrowClicked() {
  Log("ArrowDown: -1");
  StartRoutine(ScrollTo(1));
}

Routine ChooseLanguageDialog::ScrollTo(float target) {
  const float start = scrollBar->Value();
  // The start is read once, so each step is measured from where the list stood: from 0.5 towards
  // 1, halfway gives 0.75.
  co_await Over(assetbarSpeed, [&](float t) { scrollBar->SetValue(Lerp(start, target, t)); });
}

}  // namespace shell
