#pragma once

#include "game.h"

namespace services {

/// Cool-downs between interstitials, by location, in real time since the launch.
class InterstitialSettings {
 public:
  enum class InterstitialLocation { All, SessionStart, GameOver };

  struct InterstitialLocationSettings {
    static void Describe(Type<InterstitialLocationSettings>& type);

    InterstitialLocation location = InterstitialLocation::All;
    int secondsLimit = 60;
    float realTimeOfShown = -1000;
  };

  static void Describe(Type<InterstitialSettings>& type);
  static std::string_view GetEventNameForLocation(InterstitialLocation location);

  /// Asks the entry `All` instead while that limit is active.
  bool IsInterstitialAvailable(InterstitialLocation location) const;
  /// A location with no entry is always available.
  bool CheckInterstitialLocation(InterstitialLocation location) const;
  void InterstitialShown(InterstitialLocation location);
  void LoadFromJson(std::string_view json);

  bool isLimitForAllActive = false;
  List<InterstitialLocationSettings> locations;

 private:
  int EntryOf(InterstitialLocation location) const;
};

}  // namespace services
