/*
 * Reads the app's version at startup and stores it once as the start version, which later updates
 * leave alone.
 */
#include "services/app/version_controller.h"

#include "platform/device/device.h"
#include "platform/storage/prefs.h"

namespace services {

constexpr const char* kStartVersionKey = "start_version";

REGISTER(VersionController) { OPERATIONS(SetVersionStarted, LogujZaTest); }

void VersionController::Awake() {
  CURRENT_VERSION = GetCurrentVersion();
  // Needs CURRENT_VERSION from the line before, as that is what gets stored. A game first started
  // under 12 still gives 12 as its start version after an update to 15.
  SetVersionStarted();
  KeepAcrossScenes(node());
}

int VersionController::GetCurrentVersion() { return Device::VersionCode(); }
std::string VersionController::GetCurrentVersionName() { return Device::VersionName(); }
int VersionController::GetStartVersion() { return Prefs::GetInt(kStartVersionKey); }

void VersionController::SetVersionStarted() {
  if (Prefs::Has(kStartVersionKey)) return;
  FIRST_ENTER = true;
  Prefs::SetInt(kStartVersionKey, *CURRENT_VERSION);
}

void VersionController::LogujZaTest() const { Log("VersionController test"); }

}  // namespace services
