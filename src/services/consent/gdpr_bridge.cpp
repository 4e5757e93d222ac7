/*
 * Passes the gate's settings and its request on to the consent service, and reduces the four
 * statuses handled here to a single bool.
 */
#include "services/consent/gdpr_bridge.h"

#include "platform/online/consent.h"

namespace services {

REGISTER(GDPRBridge::TestMode) { FIELDS(testModeActive, testDeviceHasId); }

void GDPRBridge::SetTestMode(const TestMode& testModedata) {
  Consent::Get().SetTestMode(testModedata.testModeActive, testModedata.testDeviceHasId);
}

void GDPRBridge::SetNewKillSwitchLink(std::string_view newKillSwitchLink) {
  Consent::Get().SetKillSwitchLink(newKillSwitchLink);
}

Future<bool> GDPRBridge::RequestGDPRStatus(bool isUnderAge) {
  // The callback captures its own copy of this handle, so the answer can still be delivered after
  // the function has returned.
  const Future<bool> settled;
  Consent::Get().RequestStatus(isUnderAge).Then([settled](Consent::Status status) {
    using enum Consent::Status;
    // The switch does nothing but log. The result is worked out from the same status below it, so
    // a new status concerns both places.
    switch (status) {
      case FormAccepted:
        Log("elapsed time GDPRGoogleFormAccepted received--> ");
        break;
      case FormNotRequired:
        Log("elapsed time GDPRGoogleFormNotRequered received--> ");
        break;
      case ShowOwnForm:
        Log("elapsed time PresentCustomGdprFormIfNeeded received--> ");
        break;
      case Failed:
        LogWarning("GDPR_TAG the consent service failed");
        break;
    }
    settled.Deliver(status == FormAccepted || status == FormNotRequired);
  });
  return settled;
}

}  // namespace services
