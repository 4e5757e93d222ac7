/*
 * Clones the template once for each record in the container, binds the clone's label to that
 * record and then activates up to seven consent nodes. It also tells whether the current language
 * is among those with consent texts.
 */
#include "shell/localization/test_localization.h"

#include "shell/localization/localize_me.h"

namespace shell {
namespace {

constexpr int kConsentTextsShown = 7;
constexpr std::string_view kConsentLanguages[] = {
    "Arabic", "Danish",    "English", "German",  "Spanish", "French", "Italian", "Portuguese", "Japanese",
    "Korean", "Norwegian", "Russian", "Serbian", "Swedish", "Dutch",  "Turkish", "Vietnamese", "Chinese",
};

}  // namespace

REGISTER(TestLocalization) { FIELDS(sTextContainer, prefab_object, prefab_object_gdpr); }

void TestLocalization::Start() {
  for (const Shared<ScriptableText>& text : sTextContainer->scriptableTexts) {
    const Ref<Node> copy = Clone(*prefab_object, node());
    const Ref<LocalizeMe> label = copy->Child(0)->Get<LocalizeMe>();
    label->SetTextContainer(text);
    copy->SetActive(true);
    label->changeCaseType = LocalizeMe::CaseChange::TO_UPPERCASE;
    // Setting changeCaseType redraws nothing by itself, and activating the copy has already drawn
    // the text in its own case.
    label->RefreshMe();
  }
  for (int i = 0; i < std::min(kConsentTextsShown, prefab_object_gdpr.Count()); ++i) {
    prefab_object_gdpr[i]->SetActive(true);
  }
}

bool TestLocalization::IsGdprLocalizationAvailable() const {
  // Before a language has been loaded currentLanguage is empty, which matches no entry, so the
  // answer is false.
  return std::ranges::any_of(
      kConsentLanguages, [&](std::string_view id) { return EqualsIgnoringCase(id, sTextContainer->currentLanguage); });
}

}  // namespace shell
