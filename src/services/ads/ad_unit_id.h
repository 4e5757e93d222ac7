#pragma once

#include "game.h"
#include "platform/online/ad_position.h"

namespace services {

class AdPlacementSettings;
class CustomAdInstance;

/// One unit of the advert service. It makes the wrapper that talks to the service, and passes on what became of an
/// advert to its placement, the manager and the analytics. A disabled unit never loads, shows or hides.
class AdUnitId {
 public:
  enum class AdProvider { AdMob, Anzu, Adverty, AdInMo, AdMix, Russian };
  enum class AdType {
    Interstitial,
    NativeInterstitial,
    RewardedInterstitial,
    RewardedVideo,
    Banner,
    NativeBanner,
    AppOpen,
    InGameAdd,
  };

  static void Describe(Type<AdUnitId>& type);

  bool CanInitialize() const { return adProvider == AdProvider::AdMob; }
  /// Makes its wrapper. A banner is loaded at once.
  void InitializeAd();
  bool HasAdReady() const { return isReady && IsLive(); }
  void LoadAd();
  void ShowAd(AdPlacementSettings& placement);
  void HideAd() const;

  // For its wrapper.

  void AdShown();
  /// Every kind of advert counts against its placement's limits from now.
  void AdClosed() const;
  void AdRewarded() const;
  void AdRewardedInterstitial() const;
  void AdLoaded() const;
  void DidNotFinishVideo() const;

  /// The remote form, which holds no reference.
  std::string GetJson() const;
  /// Takes the fields that the text names. A wrapper and the advert it has loaded stay.
  void LoadFromJson(std::string_view json);

  std::string remoteConfigId;
  std::string uniqueId;
  bool isEnabled = false;
  bool isReady = false;  // loaded and not yet shown
  bool isNative = false;
  AdProvider adProvider = AdProvider::AdMob;
  AdType adType = AdType::Interstitial;
  std::string adUnitIdAndroid;
  std::string adUnitIdIos;
  AdPosition bannerPosition = AdPosition::Top;

 private:
  bool IsLive() const;

  Ref<CustomAdInstance> customAdInstance;
  AdPlacementSettings* currentPlacementSettings = nullptr;  // of the last ShowAd; records last as long as the launch
};

}  // namespace services
