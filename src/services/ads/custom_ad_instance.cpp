/*
 * Carries events from the advert service to the AdUnitId that asked for the advert, and asks for
 * the next one. Load binds the unit and must come first, since the later steps reach the unit
 * through that pointer. The deferred kinds note events in the callback, handle them in Update and
 * request again after a close. The rewarded interstitial handles its events inside the callback
 * and gets a new advert only from another Load.
 */
#include "services/ads/custom_ad_instance.h"

#include "services/ads/ad_unit_id.h"
#include "services/analytics/user_earnings_controller.h"

namespace services {
namespace {

using enum AdEvent::Kind;

constexpr float kReloadSeconds = 1;
constexpr float kMicrosPerDollar = 1'000'000;

void LogEvent(AdFormat format, AdEvent::Kind kind) {
  struct Line {
    AdFormat format;
    AdEvent::Kind kind;
    std::string_view text;
  };
  // A pair missing from this table logs nothing: no Interstitial event has a line, nor has the
  // reward of a rewarded interstitial.
  static constexpr Line kLines[] = {
      {AdFormat::Banner, Loaded, "HandleAdLoaded event received"},
      {AdFormat::Banner, FailedToLoad, "HandleFailedToReceiveAd event received  "},
      {AdFormat::Banner, Opening, "HandleAdOpened event received"},
      {AdFormat::Banner, Closed, "HandleAdClosed event received"},
      {AdFormat::Banner, Paid, "HandleOnPaid event  received"},
      {AdFormat::Rewarded, Loaded, "HandleRewardedAdLoaded event received"},
      {AdFormat::Rewarded, FailedToLoad, "HandleRewardedAdFailedToLoad event received"},
      {AdFormat::Rewarded, Opening, "HandleRewardedAdOpening event received"},
      {AdFormat::Rewarded, FailedToShow, "HandleRewardedAdFailedToShow event received"},
      {AdFormat::Rewarded, EarnedReward, "HandleRewardedAdRewarded event received"},
      {AdFormat::Rewarded, Closed, "HandleRewardedAdClosed event received"},
      {AdFormat::Rewarded, Paid, "HandleOnPaidEvent"},
      {AdFormat::RewardedInterstitial, Loaded, "adLoadCallback "},
      {AdFormat::RewardedInterstitial, FailedToShow, "Rewarded interstitial ad has failed to present."},
      {AdFormat::RewardedInterstitial, Opening, "Rewarded interstitial ad has presented."},
      {AdFormat::RewardedInterstitial, Closed, "Rewarded interstitial ad has dismissed presentation."},
      {AdFormat::RewardedInterstitial, Paid, "Rewarded interstitial ad has received a paid event."},
  };
  for (const Line& line : kLines) {
    if (line.format == format && line.kind == kind) Log("{}", line.text);
  }
}

}  // namespace

REGISTER(CustomAdMobAppOpenInstance) { OPERATIONS(AdDidLoad, AdWasShown, AdWasClosed); }
REGISTER(FixGoogleAds) {}

void CustomAdInstance::Load(AdUnitId& unit) {
  unit.isReady = false;
  adUnit = &unit;
}

void CustomAdInstance::AdLoaded() {
  if (adUnit) adUnit->isReady = true;
}

void CustomAdInstance::AdShown() {
  if (adUnit) adUnit->AdShown();
}

void CustomAdInstance::AdClosed() {
  if (adUnit) adUnit->AdClosed();
}

void DeferredAdInstance::Load(AdUnitId& unit) {
  CustomAdInstance::Load(unit);
  Request();
}

void DeferredAdInstance::Request() {
  // The advert that is replaced may have been a loaded one; if this request fails, the manager must ask again.
  adUnit->isReady = false;
  // A Loaded note left by the replaced advert would mark the unit ready while the new one is still
  // on its way.
  noted.erase(Loaded);
  // The callback may outlive this component, hence the Ref and its check. The map holds one note
  // for each kind, so a repeat before the next Update replaces the earlier one.
  const auto note = [self = Ref(this)](const AdEvent& event) {
    if (self) self->noted.insert_or_assign(event.kind, event);
  };
  ad = Ads::Get().Load({format, adUnit->adUnitIdAndroid, adUnit->bannerPosition}, note);
}

void DeferredAdInstance::Show() {
  if (ad) ad->Show();
}

void DeferredAdInstance::Hide() {
  if (ad) ad->Hide();
}

// Each note leaves the map before it is handled, and begin() is asked anew every time, because a
// Closed interstitial calls Request, which itself erases from the map.
void DeferredAdInstance::Update() {
  // One at a time, so that a fault in a grant loses no close.
  while (!noted.empty()) Handle(noted.extract(noted.begin()).mapped());
}

void DeferredAdInstance::Handle(const AdEvent& event) {
  LogEvent(format, event.kind);
  switch (event.kind) {
    case Loaded:
      return AdLoaded();
    case Opening:
      return AdShown();
    case EarnedReward:
      return adUnit->AdRewarded();
    case Closed:
      AdClosed();
      // Until this request runs, ad still holds the closed advert. Interstitials replace it at
      // once, banners and rewarded videos after kReloadSeconds.
      return format == AdFormat::Interstitial ? Request() : CallAfter(kReloadSeconds, [this] { Request(); });
    case Paid:
      // The service counts in millionths: a valueMicros of 12,500 is raised as 0.0125.
      return UserEarningsController::addNewUserEarningsEvent->Raise(
          static_cast<float>(event.valueMicros) / kMicrosPerDollar, true);
    case FailedToLoad:
    case FailedToShow:
      return;
  }
}

void CustomAdMobRewardedInterstitialInstance::Load(AdUnitId& unit) {
  CustomAdInstance::Load(unit);
  ad =
      Ads::Get().Load({AdFormat::RewardedInterstitial, unit.adUnitIdAndroid}, [self = Ref(this)](const AdEvent& event) {
        if (self) self->Handle(event);
      });
}

void CustomAdMobRewardedInterstitialInstance::Show() {
  if (ad) ad->Show();
}

void CustomAdMobRewardedInterstitialInstance::Handle(const AdEvent& event) {
  LogEvent(AdFormat::RewardedInterstitial, event.kind);
  switch (event.kind) {
    case Loaded:
      return AdLoaded();
    case FailedToLoad:
      return Log("adLoadCallback error: {}", event.error);
    case Opening:
      return AdShown();
    // Goes to a different method of the unit than the reward of a DeferredAdInstance, which calls
    // AdRewarded.
    case EarnedReward:
      return adUnit->AdRewardedInterstitial();
    case Closed:
      return AdClosed();
    case FailedToShow:
    case Paid:
      return;
  }
}

}  // namespace services
