/*
 * Runs the launch as a chain: age, consent service, the game's own consent form, then the game's
 * scene. Stored prefs or the service's answer can skip a step, and the two screens move the chain
 * on through their accept events. ContinueToApp is the common end of every path.
 */
#include "services/consent/gdpr_controller.h"

#include "platform/content/documents.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/app/version_controller.h"
#include "services/consent/custom_gdpr_screen_controller.h"
#include "services/consent/neutral_age_screen_controller.h"

namespace services {

constexpr const char* kUserAgeKey = "userAgePrefsKey";
constexpr const char* kGameScene = "scenes/game.json";
constexpr int kAgeWhenNotAsked = 19;
constexpr float kLongestWaitSeconds = 10;

REGISTER(GDPRController) {
  FIELDS(neutralAgeRequired, killSwitchLink, testMode, _customGdprScreenController, _neutralAgeScreenController,
         _loader, prefsKeyCustomGdprFormAccepted);
  OPERATIONS(PresentNeutralAgeScreenIfNeeded, UserAgeChoosen, RequestGdprStatus, CustomGdprAccepted, ContinueToApp);
  type.Require("the gate needs both screens and a loader", [](const GDPRController& gate) {
    return gate._customGdprScreenController && gate._neutralAgeScreenController && gate._loader;
  });
}

REGISTER(UnderAgeDisabler) {}

// Without an age requirement the stored number is not looked at. With one, 12 is under age and 13
// is not.
bool GDPRController::IsUserUnderAge() { return *_neutralAgeRequired && Prefs::GetInt(kUserAgeKey) < age_gate; }

void GDPRController::Awake() {
  ReadAhead(kGameScene);  // the game's scene is large, and the gate may open at once
  // Copied before the flow starts, because the consent request reads it through IsUserUnderAge.
  _neutralAgeRequired = neutralAgeRequired;
  _customGdprScreenController->acceptBtnAction.Add(this, &GDPRController::CustomGdprAccepted);
  // Both screens are switched off before the flow begins. Doing it later could hide the one that a
  // step below has just shown.
  _customGdprScreenController->DeactivateScreen();
  _neutralAgeScreenController->acceptBtnAction.Add(this, &GDPRController::UserAgeChoosen);
  _neutralAgeScreenController->DeactivateScreen();
  if (neutralAgeRequired) return PresentNeutralAgeScreenIfNeeded();

  Prefs::SetInt(kUserAgeKey, kAgeWhenNotAsked);
  // Reached when no age is required: a build whose version name matches, in any letter case, loads
  // the game without asking the consent service.
  if (EqualsIgnoringCase(VersionController::GetCurrentVersionName(), room::Constants::versionNoGDPR))
    return ContinueToApp();
  RequestGdprStatus();
}

void GDPRController::PresentNeutralAgeScreenIfNeeded() {
  if (Prefs::Has(kUserAgeKey)) return RequestGdprStatus();
  Log("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
  _neutralAgeScreenController->ActivateScreen();
}

void GDPRController::UserAgeChoosen(int userAge) {
  Log("GDPR_TAG UserAgeChoosen---> {}", userAge);
  Prefs::SetInt(kUserAgeKey, userAge);
  _neutralAgeScreenController->DeactivateScreen();
  RequestGdprStatus();
}

void GDPRController::RequestGdprStatus() {
  _loader->SetActive(true);
  // The settings go in ahead of the request, so that it is made with them. An empty link leaves
  // the service's own setting untouched.
  if (testMode.testModeActive) GDPRBridge::SetTestMode(testMode);
  if (!killSwitchLink.empty()) GDPRBridge::SetNewKillSwitchLink(killSwitchLink);

  const Future<bool> settled = GDPRBridge::RequestGDPRStatus(IsUserUnderAge());
  // Timer and service settle the same future. After 10 seconds without an answer the callback
  // below runs with false: the loader goes, and the game's own form is the next step.
  CallAfter(kLongestWaitSeconds, [settled] { settled.Resolve(false); });  // silence is no consent, nor a dead end
  settled.Then(this, [this](bool isSettled) {
    _loader->SetActive(false);
    isSettled ? ContinueToApp() : PresentCustomGdprFormIfNeeded();
  });
}

void GDPRController::PresentCustomGdprFormIfNeeded() {
  // CustomGdprAccepted stores the 1, so a player who accepted at an earlier launch goes on to the
  // game even if the service fails or stays silent.
  if (Prefs::GetInt(prefsKeyCustomGdprFormAccepted) != 1) return _customGdprScreenController->ActivateScreen();
  Log("GDPR_TAG PresentCustomGdprFormIfNeeded allready accepted -> continue to app ");
  ContinueToApp();
}

void GDPRController::CustomGdprAccepted() {
  Log("GDPR_TAG CUSTOM GDPR ACCEPTED");
  Prefs::SetInt(prefsKeyCustomGdprFormAccepted, 1);
  _customGdprScreenController->DeactivateScreen();
  ContinueToApp();
}

void GDPRController::ContinueToApp() {
  Log("GDPR_TAG CONTINUE TO APP");
  LoadScene(kGameScene);
}

void UnderAgeDisabler::OnEnable() {
  if (GDPRController::IsUserUnderAge()) node().SetActive(false);
}

}  // namespace services
