#pragma once

#include "services/ads/ad_placement_settings.h"

namespace meta {
class PurchasableItem;
}

namespace services {

/// Every advert is requested, shown and rewarded through this, by the place in the game that wants it. Nothing waits
/// for an advert, and a place with none to give is no error. Buying ads removal stops all but the rewarded videos.
class AdsManager : public Component {
 public:
  using Location = AdPlacementSettings::Location;

  static void Describe(Type<AdsManager>& type);
  static inline Ref<AdsManager> instance;

  /// The first call starts the service and, over a few seconds, the units. Nothing loads before it.
  void InitializeAds();
  /// Counts a finished level for the limits of every placement.
  void LevelDone();
  /// When the location's time limit allows the next impression, in local time.
  DateTime GetNextAvailableTime(Location location) const;

  /// Marks this as a test device when the text contains "test".
  void TestAdsSet(std::string_view text);

  // Interstitials.

  /// Refused during the tutorial.
  void LoadInterstitial(Location location);
  /// Asks the limits only, not whether one is loaded.
  bool IsInterstitialAvailable(Location location) const;
  void ShowInterstitial(Location location);

  // Rewarded videos.

  void RequestVideo(Location location);
  /// One is loaded, and the limits allow it.
  bool IsRewardedVideoReady(Location location) const;
  bool IsRewardedVideoEnabled(Location location) const;
  /// Shows one if it is ready. A reward always pays the location and the item (if any) of the latest call.
  void PlayVideoForItem(Shared<meta::PurchasableItem> item, Location location);

  // The banner.

  /// Decides anew whether the game screen has its banner: now, or in a second.
  void CheckBanner(bool immediately);
  void ShowBanner(Location location);
  void HideBanner(Location location);

  // Rewarded interstitials and app-open adverts.

  bool IsRewardedInterstitialReady(Location location) const;
  void ShowRewardedInterstitial(Location location);
  void RequestAppOpen(Location location);
  bool IsAppOpenAvailable(Location location) const;
  void ShowAppOpen(Location location);

  // For the units.

  void RewardVideoWatched();
  void RewardedInterstitialWatched();
  void InterstitialClosed(const AdPlacementSettings& placement);

  List<Shared<AdPlacementSettings>> adPlacements;  // the first of a location that is allowed is used
  List<Shared<AdUnitId>> adUnits;                  // in the order in which they start
  Event<> rewardedVideoWatched;

 private:
  using Kind = bool (AdPlacementSettings::*)() const;

  void Awake() override { instance = this; }
  Routine StartUp();
  Routine CheckBannerLater();
  void BannerCheckMethod();
  void GrantReward() const;

  /// Those that have units.
  List<Shared<AdPlacementSettings>> PlacementsAt(Location location) const;
  Shared<AdPlacementSettings> FirstAllowed(Location location, Kind kind) const;
  Shared<AdPlacementSettings> FirstAllowedUnlessRemoved(Location location, Kind kind) const;

  bool initialized = false;
  Shared<meta::PurchasableItem> tempItem;
  Location currentLocation = Location::Start;
  RoutineHandle checkBannerCoroutine;
};

}  // namespace services
