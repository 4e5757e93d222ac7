/*
 * Decides whether enough real time has passed since the last interstitial at a location.
 * InterstitialShown stamps the time that later checks measure from, and the limits can be
 * overwritten from JSON.
 */
#include "services/ads/interstitial_settings.h"

namespace services {

REGISTER(InterstitialSettings::InterstitialLocationSettings) { FIELDS(location, secondsLimit, realTimeOfShown); }

REGISTER(InterstitialSettings) { FIELDS(isLimitForAllActive, locations); }

std::string_view InterstitialSettings::GetEventNameForLocation(InterstitialLocation location) {
  switch (location) {
    case InterstitialLocation::All:
      return "all";
    case InterstitialLocation::SessionStart:
      return "game_open";
    case InterstitialLocation::GameOver:
      return "game_over";
  }
  return "unknown";
}

int InterstitialSettings::EntryOf(InterstitialLocation location) const {
  return locations.FindIndex([=](const auto& entry) { return entry.location == location; });
}

bool InterstitialSettings::IsInterstitialAvailable(InterstitialLocation location) const {
  return CheckInterstitialLocation(isLimitForAllActive ? InterstitialLocation::All : location);
}

bool InterstitialSettings::CheckInterstitialLocation(InterstitialLocation location) const {
  const int entry = EntryOf(location);
  // The limit must be exceeded, not just reached: with secondsLimit 60 and a showing at 100, the
  // answer is still no at 160. The default stamp of -1000 lets the first one through at launch.
  return entry < 0 ||
         Time::Real() - locations[entry].realTimeOfShown > static_cast<float>(locations[entry].secondsLimit);
}

void InterstitialSettings::InterstitialShown(InterstitialLocation location) {
  // Stamps the given location alone; the entry All moves only when All is passed.
  if (const int entry = EntryOf(location); entry >= 0) locations[entry].realTimeOfShown = Time::Real();
}

void InterstitialSettings::LoadFromJson(std::string_view json) { OverwriteFromJson(*this, json); }

}  // namespace services
