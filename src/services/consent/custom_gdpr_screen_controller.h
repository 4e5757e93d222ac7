/*
 * Declares a screen that shows or hides its own node and reports acceptance through an event.
 */
#pragma once

#include "game.h"

namespace platform {
class Button;
}

namespace services {

class PrivacyPolicyLinkedText;

/// The game's own consent screen.
class CustomGdprScreenController final : public Component {
 public:
  static void Describe(Type<CustomGdprScreenController>& type);

  void ActivateScreen() { node().SetActive(true); }
  void DeactivateScreen() { node().SetActive(false); }
  void OpenPrivacyPolicy() const;
  void OpenTermsOfServices() const;

  Event<> acceptBtnAction;

 private:
  void Start() override;

  Ref<Button> _acceptBtn;
  // Passed unchanged to LegalPages::Open, so each may be a web address or a page path with
  // "{language}".
  std::string _privacy_policy_link, _terms_of_services_link;
  Ref<PrivacyPolicyLinkedText> _privacyPolicyLinkedText;
};

}  // namespace services
