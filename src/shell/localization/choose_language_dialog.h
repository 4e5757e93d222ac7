#pragma once

#include "platform/ui/scroll_view.h"
#include "shell/localization/scriptable_text_container.h"

namespace shell {

/// The list of languages, with one `LanguageButton` each.
class ChooseLanguageDialog final : public Component {
 public:
  static void Describe(Type<ChooseLanguageDialog>& type);

  void SetUpLanguages();
  /// Names the buttons while the list is closed and the settings show, so that the glyphs of every script can be made
  /// ahead of its showing.
  void NameButtons();
  void SwitchLanguage(std::string id);
  /// Scrolls to the end of the list.
  void DownArrowClicked();

 private:
  void OnEnable() override { SetUpLanguages(); }
  Routine ScrollTo(float target);

  List<LanguagesSO> languages = ScriptableTextContainer::Instance()->languagesSos;  // in display order
  Ref<Node> holderLang;                                                             // its children are the buttons
  Ref<ScrollBar> scrollBar;
  float assetbarSpeed = 0.4f;  // seconds
};

}  // namespace shell
