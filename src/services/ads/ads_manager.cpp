/*
 * Runs the adverts for the whole game: other code names a location, and this finds a placement
 * there of the right kind that its limits allow, asks it to show and logs the impression.
 * InitializeAds has to run first, because it makes the units' wrappers one after another and then
 * requests the first adverts. A rewarded video spans two calls: PlayVideoForItem remembers the
 * location and item, and RewardVideoWatched later uses them to grant the reward.
 */
#include "services/ads/ads_manager.h"

#include "guidance/tutorial/tutorial_controller.h"
#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_rewarded_video_dialog.h"
#include "meta/wheel/spin_the_wheel_dialog.h"
#include "platform/online/ads.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "services/analytics/event_logging_controller.h"
#include "services/game_services/game_services_controller.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/level_done_dialog.h"

namespace services {
namespace {

using enum AdPlacementSettings::Location;
using EventLog = EventLoggingController;
using Placement = AdPlacementSettings;
using meta::EconomyManager;
using room::Constants;

constexpr float kServiceStartSeconds = 1.3f;
constexpr float kSecondsBetweenUnits = 0.2f;
constexpr float kBannerCheckSeconds = 1;
constexpr const char* kVideosWatchedKey = "total_videos_watched";

/// The analytics events of a location's video. The battle pass, which sends its own differently, is not listed.
struct VideoEvents {
  Placement::Location location;
  // A null name means that no such event is sent.
  const char *start, *done;
};
constexpr VideoEvents kVideoEvents[] = {
    {LevelEnd, "rw_double_reward_start", "rw_double_reward_done"},
    {SpinAgain, "rw_spin_the_wheel_start", "rw_spin_the_wheel_done"},
    {ShopItemCoins, "rw_shop_coins_start", "rw_shop_coins_done"},
    {ShopItemHints, "rw_shop_hint_start", "rw_shop_hint_done"},
    {NonWatchers, "rw_s_o_non_watchers_start", "rw_s_o_non_watchers_done"},
    {BckupRVOffer, "rw_in_app_backup_sp_o_rv_start", "rw_in_app_backup_sp_o_rv_done"},
    {TimeSUp, nullptr, "rw_times_up_rv_done"},
};

VideoEvents EventsOf(Placement::Location location) {
  const auto found = std::ranges::find(kVideoEvents, location, &VideoEvents::location);
  // A location outside the table gets two null names, so callers test each before logging.
  return found == std::end(kVideoEvents) ? VideoEvents{} : *found;
}

void LogWithAttribution(const char* name) {
  EventLog::LogujFirebase(name);
  EventLog::LogAppsFlyer(name);
}

/// The advert's own event, and then those that count it among others.
void LogImpression(const char* name, bool isInterstitial) {
  EventLog::LogujFirebase(name);
  // An interstitial thus sends four events and a rewarded video three. Rewarded interstitials are
  // counted as interstitials too.
  if (isInterstitial) EventLog::LogujFirebase("full_scr_ads_nt_int_all_imp");
  EventLog::LogujFirebase("full_scr_ads_nt_int_rw_all_imp");
  EventLog::LogujFirebase("all_scr_ads_nt_int_rw_bnr_all_imp");
}

bool AreAdsRemoved(Placement::Location location) {
  // Until the economy manager exists, adverts count as not removed.
  return EconomyManager::instance && EconomyManager::instance->DidUserRemoveAds(location);
}

bool IsBattlePassVideoOffered() {
  return *Constants::newBattlePassUser && *Constants::battlePassEnabled &&
         (*Constants::rewardableBattlePassEnabled || *Constants::freeRewardBattlePassEnabled);
}

}  // namespace

REGISTER(AdsManager) {
  FIELDS(adPlacements, adUnits, rewardedVideoWatched);
  OPERATIONS(InitializeAds, LevelDone, TestAdsSet, LoadInterstitial, ShowInterstitial, RequestVideo, PlayVideoForItem,
             CheckBanner, ShowBanner, HideBanner, ShowRewardedInterstitial, RequestAppOpen, ShowAppOpen);
  // StartUp makes wrappers only for the units in adUnits, so one known only to a placement would
  // never load or show.
  type.Require("adUnits must list every unit of the placements", [](const AdsManager& ads) {
    const auto listed = [&](const auto& unit) { return ads.adUnits.Contains(unit); };
    return ads.adPlacements.All([&](const auto& placement) { return placement->adUnitIds.All(listed); });
  });
}

List<Shared<Placement>> AdsManager::PlacementsAt(Location location) const {
  List<Shared<Placement>> found = adPlacements;
  // Placements without units are dropped here, which is why callers may use adUnitIds[0] without a
  // check.
  found.RemoveIf(
      [=](const auto& placement) { return placement->location != location || placement->adUnitIds.empty(); });
  return found;
}

// `kind` is one of the placement's Is... methods. The order of adPlacements decides between
// several matches. Whether an advert has loaded is not asked, so showing the result can still
// fail.
Shared<Placement> AdsManager::FirstAllowed(Location location, Kind kind) const {
  for (const auto& placement : PlacementsAt(location)) {
    if (std::invoke(kind, *placement) && placement->CanShowAd()) return placement;
  }
  return {};
}

Shared<Placement> AdsManager::FirstAllowedUnlessRemoved(Location location, Kind kind) const {
  return AreAdsRemoved(location) ? nullptr : FirstAllowed(location, kind);
}

void AdsManager::InitializeAds() {
  // The flag is set before the routine starts, so a second call does nothing. It means that
  // start-up has begun, not that the units are ready.
  if (!std::exchange(initialized, true)) StartRoutine(StartUp());
}

Routine AdsManager::StartUp() {
  Ads::Get().Initialize().Then([](const List<Ads::Adapter>& adapters) {
    for (const auto& [name, ready] : adapters) Log("Adapter: {}{}", name, ready ? " is initialized." : " not ready.");
  });
  // The wait is a fixed time; it does not depend on the adapters' report above.
  co_await Seconds(kServiceStartSeconds);

  // Comes before the requests below, since CanShowAd refuses a disabled placement.
  for (const auto& placement : adPlacements) placement->CheckIfEnabled();
  for (const auto& unit : adUnits) {
    // Only ever turns a unit off: one disabled in its settings stays so, and one of another
    // provider is disabled here.
    unit->isEnabled = unit->isEnabled && unit->CanInitialize();
    if (!unit->isEnabled) continue;
    unit->InitializeAd();
    // Spreads the work out. Five usable units put the first requests at about 1.3 + 5 * 0.2 = 2.3
    // seconds; disabled units add no pause.
    co_await Seconds(kSecondsBetweenUnits);
  }

  // Requested only once the wrappers exist, because LoadAd does nothing on a unit without one.
  for (const Location location : {SpinAgain, ShopItemCoins, ShopItemHints}) RequestVideo(location);
  LoadInterstitial(LevelComplete);
  if (IsBattlePassVideoOffered()) RequestVideo(BattlePass);
}

void AdsManager::LevelDone() {
  for (const auto& placement : adPlacements) placement->LevelDone();
}

DateTime AdsManager::GetNextAvailableTime(Location location) const {
  const auto placements = PlacementsAt(location);
  // Only the first placement at the location is asked; without one there is no wait.
  return placements.empty() ? DateTime::Now() : placements[0]->GetNextAvailableTime();
}

void AdsManager::TestAdsSet(std::string_view text) { Constants::testDeviceForAds = Contains(text, "test"); }

void AdsManager::LoadInterstitial(Location location) {
  if (!initialized || *Constants::tutorialActive) return;
  for (const auto& placement : PlacementsAt(location)) {
    if (!placement->IsInterstitial() || !placement->CanShowAd()) continue;
    // Each call loads at most one unit per placement, the first without an advert. With a standard
    // and a native unit, the native one is loaded only by a call made when the standard one is
    // ready.
    const auto* empty = placement->adUnitIds.Find([](const auto& unit) { return !unit->HasAdReady(); });
    if (empty) (*empty)->LoadAd();
  }
}

bool AdsManager::IsInterstitialAvailable(Location location) const {
  // True means that a placement is enabled and within its limits, not that an advert has loaded.
  return bool(FirstAllowedUnlessRemoved(location, &Placement::IsInterstitial));
}

void AdsManager::ShowInterstitial(Location location) {
  const auto placement = FirstAllowedUnlessRemoved(location, &Placement::IsInterstitial);
  // The result is also false when a native unit was shown, so the events below cover standard
  // units alone.
  if (!placement || !placement->TryAndShowInterstitial()) return;
  LogImpression("Interstitial_all_imp", true);
  if (location == LevelComplete) EventLog::LogujFirebase("int_level_end_imp");
  if (location == Location::Start) EventLog::LogujFirebase("int_on_start_imp");
}

void AdsManager::InterstitialClosed(const Placement& placement) {
  // AdUnitId::AdClosed calls this for every kind of advert, so the location is what narrows the
  // event down.
  if (placement.location == LevelComplete) EventLog::LogujFirebase("int_level_end_click");
}

void AdsManager::RequestVideo(Location location) {
  if (!initialized) return;
  for (const auto& placement : PlacementsAt(location)) {
    AdUnitId& unit = *placement->adUnitIds[0];
    // Loads the first unit alone, the one that TryAndShowRewarded shows. A placement at its limit
    // loads nothing.
    if (placement->CanShowAd() && !unit.HasAdReady()) unit.LoadAd();
  }
}

bool AdsManager::IsRewardedVideoReady(Location location) const {
  return PlacementsAt(location).Any([](const auto& placement) {
    // One placement must meet all three conditions; a loaded advert in one and free limits in
    // another do not add up.
    return placement->IsRewarded() && placement->adUnitIds[0]->HasAdReady() && placement->CanShowAd();
  });
}

bool AdsManager::IsRewardedVideoEnabled(Location location) const {
  // Ignores limits and loading, so it can be true while IsRewardedVideoReady is false.
  return PlacementsAt(location).Any(
      [](const auto& placement) { return placement->IsRewarded() && placement->adUnitIds[0]->isEnabled; });
}

void AdsManager::PlayVideoForItem(Shared<meta::PurchasableItem> item, Location location) {
  // Remembered before anything is checked, because the reward comes in a later call that carries
  // neither location nor item.
  currentLocation = location;
  tempItem = std::move(item);
  // Does not ask whether adverts were removed: a player who paid to remove them can still choose a
  // rewarded video.
  const auto placement = FirstAllowed(location, &Placement::IsRewarded);
  if (!placement || !placement->TryAndShowRewarded()) return;
  LogImpression("rewarded_all_start", false);
  if (const char* start = EventsOf(location).start) EventLog::LogujFirebase(start);
  if (location == BattlePass) LogWithAttribution("rw_battle_pass_start");
}

void AdsManager::RewardVideoWatched() {
  rewardedVideoWatched.Raise();
  const int watched = Prefs::GetInt(kVideosWatchedKey) + 1;
  Prefs::SetInt(kVideosWatchedKey, watched);
  EventLog::SetUserProperty("rewarded_user_property", std::to_string(watched));
  if (const auto gameServices = GameServicesController::instance) gameServices->RewardedVideoWatched();
  LogWithAttribution("rewarded_all_done");
  if (const char* done = EventsOf(currentLocation).done) LogWithAttribution(done);
  // Comes last, after the count is stored and the events are sent.
  GrantReward();
}

void AdsManager::GrantReward() const {
  // Relies on the location of the last PlayVideoForItem call, and on tempItem from the same call
  // where an item is handed over.
  switch (currentLocation) {
    case LevelEnd:
      return shell::LevelDoneDialog::instance->DoubleReward();
    case SpinAgain:
      // The wheel may have been closed while the video ran; then there is nothing to spin again.
      if (const auto wheel = meta::SpinTheWheelDialog::instance; wheel && wheel->dialogActive) {
        wheel->VideoWatchedForSpinAgain();
      }
      return;
    case ShopItemCoins:
    case ShopItemHints:
    case ShopItemSkips:
    case RemoveAdsForXHours:
    case TimeSUp:
      return EconomyManager::instance->ItemPurchased(tempItem);
    case NonWatchers:
    case BckupRVOffer:
      return meta::SpecialOfferRewardedVideoDialog::instance->RewardedVideoWatched(tempItem);
    case BattlePass:
      EconomyManager::instance->BattlePassRewardedVideoWatched();
      return EventLog::LogujFirebase("rw_battle_pass_done");
    // The remaining locations give no reward here.
    default:
      return;
  }
}

void AdsManager::CheckBanner(bool immediately) {
  // A new call replaces a waiting check, so a burst of calls ends in one: calls at 0 and 0.6
  // seconds lead to a single check at 1.6.
  checkBannerCoroutine.Stop();
  if (immediately) return BannerCheckMethod();
  checkBannerCoroutine = StartRoutine(CheckBannerLater());
}

Routine AdsManager::CheckBannerLater() {
  co_await RealSeconds(kBannerCheckSeconds);
  BannerCheckMethod();
}

void AdsManager::BannerCheckMethod() {
  const auto hub = shell::UIManager::instance;
  // Outside plain gameplay, or before the UI manager exists, the banner is hidden.
  if (!hub || !hub->IsGameplayOnlyActive()) return HideBanner(GameScreen);
  // During the tutorial the banner is neither shown nor hidden, so it stays as it was.
  if (!guidance::TutorialController::IsTutorialActive()) ShowBanner(GameScreen);
}

void AdsManager::ShowBanner(Location location) {
  if (const auto placement = FirstAllowedUnlessRemoved(location, &Placement::IsBanner)) placement->TryAndShowBanner();
}

void AdsManager::HideBanner(Location location) {
  for (const auto& placement : PlacementsAt(location)) {
    // Leaves the limits out, so that a banner already on screen can be hidden even after its
    // placement has reached them. Only the first enabled banner placement is hidden.
    if (placement->IsBanner()) return placement->HideBanner();
  }
}

bool AdsManager::IsRewardedInterstitialReady(Location location) const {
  return bool(FirstAllowedUnlessRemoved(location, &Placement::IsRewardedInterstitial));
}

void AdsManager::ShowRewardedInterstitial(Location location) {
  const auto placement = FirstAllowedUnlessRemoved(location, &Placement::IsRewardedInterstitial);
  // Logged only if the unit was ready and asked to show.
  if (placement && placement->TryAndShowRewardedInterstitial()) LogImpression("rw_int_start", true);
}

void AdsManager::RewardedInterstitialWatched() { EventLog::LogujFirebase("rw_int_done"); }

void AdsManager::RequestAppOpen(Location location) {
  // Asks neither the limits nor `initialized`; before start-up has made the wrapper, LoadAd simply
  // does nothing.
  for (const auto& placement : PlacementsAt(location)) placement->adUnitIds[0]->LoadAd();
}

bool AdsManager::IsAppOpenAvailable(Location location) const {
  if (AreAdsRemoved(location)) return false;
  // As with interstitials, this speaks of settings and limits; the advert itself may still be
  // loading.
  const bool available = bool(FirstAllowed(location, &Placement::IsAppOpen));
  Log("AppOpen: {}", available ? "ad available" : "no available ads");
  return available;
}

void AdsManager::ShowAppOpen(Location location) {
  // Checked on its own rather than through FirstAllowedUnlessRemoved, so that a removal gets its
  // own log line.
  if (AreAdsRemoved(location)) return Log("AppOpen: Ads are removed due to purchase");
  if (const auto placement = FirstAllowed(location, &Placement::IsAppOpen)) placement->TryAndShowAppOpen();
}

}  // namespace services
