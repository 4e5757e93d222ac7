/*
 * Times how long the game stays in the background. A return after at least 120 real seconds shows
 * the app-open advert of the Resume location, or requests one if none is available, for some later
 * return to show.
 */
#include "services/ads/app_open_controller.h"

#include "meta/store/my_iap_manager.h"
#include "services/ads/ads_manager.h"

namespace services {

constexpr float kLeastSecondsAway = 120;

REGISTER(AppOpenController) {}

void AppOpenController::OnBackground(bool inBackground) {
  if (inBackground) {
    timeOfLeave = Time::Real();
    return;
  }
  const auto store = meta::MyIAPManager::instance;
  // A purchase in progress stops both the showing and the request, however long the absence was.
  if (store && store->purchaseInProgress) return Log("AppOpenController IsPurchaseInProgress");
  const float away = Time::Real() - timeOfLeave;
  if (away < kLeastSecondsAway) return Log("AppOpenController less then 120 sec out of app");

  Log("AppOpenController back after {} sec", away);
  AdsManager& ads = *AdsManager::instance;
  if (ads.IsAppOpenAvailable(AdsManager::Location::Resume)) return ads.ShowAppOpen(AdsManager::Location::Resume);
  ads.RequestAppOpen(AdsManager::Location::Resume);
  Log("AppOpenController not available, requesting new ad");
}

}  // namespace services
