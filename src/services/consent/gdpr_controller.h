#pragma once

#include "services/consent/gdpr_bridge.h"

namespace services {

class CustomGdprScreenController;
class NeutralAgeScreenController;

/// The first scene of every launch: asks for the player's age and consent unless they are known, then loads the game.
class GDPRController final : public Component {
 public:
  static constexpr int age_gate = 13;

  static void Describe(Type<GDPRController>& type);
  /// Never in a build that asks for no age. It also answers once the gate's scene is gone.
  static bool IsUserUnderAge();

  void PresentNeutralAgeScreenIfNeeded();
  void UserAgeChoosen(int userAge);
  void RequestGdprStatus();
  void CustomGdprAccepted();
  void ContinueToApp();

 private:
  void Awake() override;
  void PresentCustomGdprFormIfNeeded();

  static inline Static<bool> _neutralAgeRequired;

  bool neutralAgeRequired = false;
  std::string killSwitchLink;
  GDPRBridge::TestMode testMode;
  Ref<CustomGdprScreenController> _customGdprScreenController;
  Ref<NeutralAgeScreenController> _neutralAgeScreenController;
  Ref<Node> _loader;  // shown while the consent service is asked
  std::string prefsKeyCustomGdprFormAccepted = "prefsKeyCustomGdprFormAccepted";
};

/// Switches its node off for an under-age player.
class UnderAgeDisabler final : public Component {
 public:
  static void Describe(Type<UnderAgeDisabler>& type);

 private:
  void OnEnable() override;
};

}  // namespace services
