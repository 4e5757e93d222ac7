#include "services/consent/custom_gdpr_screen_controller.h"

#include "platform/device/host.h"
#include "platform/ui/button.h"
#include "services/consent/consent_texts.h"

namespace services {

REGISTER(CustomGdprScreenController) {
  FIELDS(_acceptBtn, _privacy_policy_link, _terms_of_services_link, _privacyPolicyLinkedText);
  OPERATIONS(ActivateScreen, DeactivateScreen, OpenPrivacyPolicy, OpenTermsOfServices);
  type.Require("the screen needs its button and its text", [](const CustomGdprScreenController& screen) {
    return screen._acceptBtn && screen._privacyPolicyLinkedText;
  });
}

void CustomGdprScreenController::Start() {
  _privacyPolicyLinkedText->privacyPolicyClicked.Add(this, [this] { OpenPrivacyPolicy(); });
  _privacyPolicyLinkedText->termsOfServicesClicked.Add(this, [this] { OpenTermsOfServices(); });
  _acceptBtn->onClick.Add(this, [this] { acceptBtnAction.Raise(); });
}

void CustomGdprScreenController::OpenPrivacyPolicy() const { Host::OpenAddress(_privacy_policy_link); }
void CustomGdprScreenController::OpenTermsOfServices() const { Host::OpenAddress(_terms_of_services_link); }

}  // namespace services
