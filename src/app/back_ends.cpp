/*
 * Puts a local implementation behind each online service, so that the rest of the game reaches
 * ads, the store or the document database through the platform's interfaces alone. Launch runs
 * this after the preferences are open and before it taps a notification.
 */
#include "app/back_ends.h"

#include "platform/online/local/local_ads.h"
#include "platform/online/local/local_analytics.h"
#include "platform/online/local/local_consent.h"
#include "platform/online/local/local_document_database.h"
#include "platform/online/local/local_game_services.h"
#include "platform/online/local/local_notifications.h"
#include "platform/online/local/local_remote_config.h"
#include "platform/online/local/local_review.h"
#include "platform/online/local/local_store.h"

namespace app {

using namespace platform;

void InstallBackEnds(const std::string& remoteConfigSource) {
  Ads::Install(std::make_unique<LocalAds>());
  Analytics::Install(std::make_unique<LocalAnalytics>());
  Consent::Install(std::make_unique<LocalConsent>());
  GameServices::Install(std::make_unique<LocalGameServices>());
  Notifications::Install(std::make_unique<LocalNotifications>());
  DocumentDatabase::Install(std::make_unique<LocalDocumentDatabase>());
  // The one back end here that takes an argument: the source goes in just as the command line gave
  // it.
  RemoteConfig::Install(std::make_unique<LocalRemoteConfig>(remoteConfigSource));
  Review::Install(std::make_unique<LocalReview>());
  Store::Install(std::make_unique<LocalStore>());
}

}  // namespace app
