/*
 * Stands between a placement and the wrapper that loads and shows one advert. InitializeAd must
 * come first, since loading, showing and hiding do nothing without a wrapper. The wrapper then
 * reports back through the Ad... methods, which pass the news to the manager, the analytics and
 * the placement that last asked for a show.
 */
#include "services/ads/ad_unit_id.h"

#include "services/ads/ads_manager.h"
#include "services/ads/custom_ad_instance.h"
#include "services/analytics/event_logging_controller.h"

namespace services {
namespace {

Ref<CustomAdInstance> AddWrapper(Node& node, AdUnitId::AdType type) {
  using enum AdUnitId::AdType;
  switch (type) {
    case Interstitial:
      return node.Add<CustomAdMobInterstitialInstance>();
    case RewardedInterstitial:
      return node.Add<CustomAdMobRewardedInterstitialInstance>();
    case RewardedVideo:
      return node.Add<CustomAdMobRewardedInstance>();
    case Banner:
      return node.Add<CustomAdMobBannerInstance>();
    case AppOpen:
      return node.Add<CustomAdMobAppOpenInstance>();
    case NativeInterstitial:
      return node.Add<CustomAdMobNativeInterstitialInstance>();
    case NativeBanner:
      return node.Add<CustomAdMobNativeBannerInstance>();
    default:
      // A type without a wrapper, such as InGameAdd, gets an empty reference, so its unit never
      // becomes live.
      return {};
  }
}

}  // namespace

REGISTER(AdUnitId) {
  FIELDS(remoteConfigId, uniqueId, isEnabled, isReady, isNative, adProvider, adType, adUnitIdAndroid, adUnitIdIos,
         bannerPosition);
}

bool AdUnitId::IsLive() const { return isEnabled && customAdInstance; }

void AdUnitId::InitializeAd() {
  if (!isEnabled) return;
  // isReady is also a stored field, and a loaded value says nothing about the new wrapper, which
  // holds no advert yet.
  isReady = false;
  customAdInstance = AddWrapper(*CreateNode("adInstanceObject" + EnumName(adType)), adType);
  if (adType == AdType::Banner) LoadAd();
}

void AdUnitId::LoadAd() {
  if (IsLive()) customAdInstance->Load(*this);
}

void AdUnitId::ShowAd(AdPlacementSettings& placement) {
  if (!IsLive()) return;
  // Set before Show, so that AdClosed finds the right placement even if the wrapper reports back
  // during the call.
  currentPlacementSettings = &placement;
  customAdInstance->Show();
}

void AdUnitId::HideAd() const {
  if (IsLive()) customAdInstance->Hide();
}

void AdUnitId::AdShown() {
  isReady = false;
  if (adType == AdType::RewardedVideo) EventLoggingController::LogRewardShown(remoteConfigId);
}

void AdUnitId::AdClosed() const {
  // Without an earlier ShowAd there is no placement to count the impression against.
  if (!currentPlacementSettings) return;
  AdsManager::instance->InterstitialClosed(*currentPlacementSettings);
  currentPlacementSettings->DidShowAd();
}

void AdUnitId::AdRewarded() const {
  // This is what grants the player's reward, through the location and item the manager remembered
  // when the video was asked for.
  AdsManager::instance->RewardVideoWatched();
  if (adType == AdType::RewardedVideo) EventLoggingController::LogRewardWatched(remoteConfigId);
}

void AdUnitId::AdRewardedInterstitial() const { AdsManager::instance->RewardedInterstitialWatched(); }

void AdUnitId::AdLoaded() const {
  if (adType == AdType::RewardedVideo) EventLoggingController::LogRewardLoaded(remoteConfigId);
}

void AdUnitId::DidNotFinishVideo() const { EventLoggingController::LogRewardFailed(remoteConfigId); }

std::string AdUnitId::GetJson() const { return ToJson(*this); }

void AdUnitId::LoadFromJson(std::string_view json) {
  Log("Loading to :{} \n{}", remoteConfigId, json);
  const bool wasReady = isReady;
  OverwriteFromJson(*this, json);
  if (customAdInstance) isReady = wasReady;  // only the wrapper knows whether it holds an advert
}

}  // namespace services
