#include "services/ads/ads_manager.h"

namespace services {

REGISTER(AdsManager) {}

// PENDING: adverts; there is never one to show.
void AdsManager::InitializeAds() {}
void AdsManager::LevelDone() {}
DateTime AdsManager::GetNextAvailableTime(Location) const { return DateTime::Now(); }
void AdsManager::LoadInterstitial(Location) {}
bool AdsManager::IsInterstitialAvailable(Location) const { return false; }
void AdsManager::ShowInterstitial(Location) {}
void AdsManager::RequestVideo(Location) {}
bool AdsManager::IsRewardedVideoReady(Location) const { return false; }
bool AdsManager::IsRewardedVideoEnabled(Location) const { return false; }
void AdsManager::PlayVideoForItem(Shared<meta::PurchasableItem>, Location) {}
void AdsManager::CheckBanner(bool) {}
void AdsManager::HideBanner(Location) {}

}  // namespace services
