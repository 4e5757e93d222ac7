/*
 * Connects the button and the text links of the consent screen to their actions. An accept press
 * is raised again as `acceptBtnAction`, which leaves recording it to the listener, while a tapped
 * link opens its page from here and the screen stays up.
 */
#include "services/consent/custom_gdpr_screen_controller.h"

#include "platform/ui/button.h"
#include "services/consent/consent_texts.h"
#include "services/consent/legal_pages.h"

namespace services {

REGISTER(CustomGdprScreenController) {
  FIELDS(_acceptBtn, _privacy_policy_link, _terms_of_services_link, _privacyPolicyLinkedText);
  OPERATIONS(ActivateScreen, DeactivateScreen, OpenPrivacyPolicy, OpenTermsOfServices);
  // Start uses both references without testing them, so a screen that lacks either breaks the
  // rule.
  type.Require("the screen needs its button and its text", [](const CustomGdprScreenController& screen) {
    return screen._acceptBtn && screen._privacyPolicyLinkedText;
  });
}

void CustomGdprScreenController::Start() {
  _privacyPolicyLinkedText->privacyPolicyClicked.Add(this, [this] { OpenPrivacyPolicy(); });
  _privacyPolicyLinkedText->termsOfServicesClicked.Add(this, [this] { OpenTermsOfServices(); });
  _acceptBtn->onClick.Add(this, [this] { acceptBtnAction.Raise(); });
}

// The pages in the language of the screen's texts.
void CustomGdprScreenController::OpenPrivacyPolicy() const {
  LegalPages::Open(_privacy_policy_link, LocalizationManager::deviceLanguageLocalization());
}
void CustomGdprScreenController::OpenTermsOfServices() const {
  LegalPages::Open(_terms_of_services_link, LocalizationManager::deviceLanguageLocalization());
}

}  // namespace services
