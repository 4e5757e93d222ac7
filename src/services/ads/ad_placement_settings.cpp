/*
 * Decides whether a place in the game may show an advert now, and picks which of its units shows
 * it. The limits read two records: the times of past impressions, kept in Prefs, and the levels
 * finished since the last one. DidShowAd updates both, so each impression tightens the next
 * CanShowAd. Showing does not ask the limits; callers check CanShowAd first.
 */
#include "services/ads/ad_placement_settings.h"

#include "platform/storage/prefs.h"

namespace services {

using enum AdUnitId::AdType;
using LimitType = AdPlacementSettings::AdLimit::LimitType;

// A time limit looks back numOfImpressions entries, so a limit above 11 cannot refuse on reloaded
// times alone.
constexpr int kReloadedTimes = 11;

REGISTER(AdPlacementSettings::AdLimit) {
  FIELDS(limitType, numOfImpressions, timeLimit, levelNumberLimit);
  type.Require("a limit's counts and time must be from 0 to 1000000", [](const AdPlacementSettings::AdLimit& limit) {
    return std::ranges::all_of(std::array{limit.numOfImpressions, limit.timeLimit, limit.levelNumberLimit},
                               [](int value) { return value >= 0 && value <= 1'000'000; });
  });
}

REGISTER(AdPlacementSettings) {
  FIELDS(remoteConfigId, uniqueId, isEnabled, adUnitIds, nativeIsFirst, location, limitConditions, allLimitsMustBeOk,
         numOfLevelsShown);
  type.Require("a count of levels is below zero",
               [](const AdPlacementSettings& placement) { return placement.numOfLevelsShown >= 0; });
  type.AfterLoad([](AdPlacementSettings& placement) { placement.LoadTimes(); });
}

bool AdPlacementSettings::CanShowAd() const {
  const auto passes = [this](const AdLimit& limit) { return CheckLimit(limit); };
  if (!isEnabled) return false;
  // An empty list takes the All branch, which holds for no elements, so a placement without limits
  // may show even when one passing limit would be enough.
  return allLimitsMustBeOk || limitConditions.empty() ? limitConditions.All(passes) : limitConditions.Any(passes);
}

bool AdPlacementSettings::CheckLimit(const AdLimit& limit) const {
  // With levelNumberLimit 3 this passes from the third finished level after an impression; with 0
  // it passes at once.
  if (limit.limitType == LimitType::MaxNumberInLevelFrame) return numOfLevelsShown >= limit.levelNumberLimit;
  return limit.limitType == LimitType::MaxNumberInTimeFrame && !RefusedUntil(limit);
}

// Nothing when the time limit passes now.
std::optional<DateTime> AdPlacementSettings::RefusedUntil(const AdLimit& limit) const {
  const int known = timesWhenShown.Count();
  if (limit.numOfImpressions <= 0 || known < limit.numOfImpressions) return std::nullopt;
  // The window starts at the oldest of the last numOfImpressions shows. With 2 impressions in 60
  // seconds and shows at 10:00:00 and 10:00:30, index 2 - 2 = 0 gives an end of 10:01:00.
  const DateTime end = timesWhenShown[known - limit.numOfImpressions] + TimeSpan::FromSeconds(limit.timeLimit);
  // The end itself is still refused; the limit passes only after it.
  return DateTime::Now() > end ? std::nullopt : std::optional(end);
}

DateTime AdPlacementSettings::GetNextAvailableTime() const {
  const AdLimit* first =
      limitConditions.Find([](const AdLimit& limit) { return limit.limitType == LimitType::MaxNumberInTimeFrame; });
  // The current time means no wait, either because there is no time limit or because the first one
  // passes. Level limits play no part here.
  return first ? RefusedUntil(*first).value_or(DateTime::Now()) : DateTime::Now();
}

void AdPlacementSettings::DidShowAd() {
  timesWhenShown.push_back(DateTime::Now());
  SaveTimes();
  numOfLevelsShown = 0;
}

void AdPlacementSettings::LoadTimes() {
  // With nothing stored, the times in memory stay, which LoadFromJson relies on for those it
  // carries over.
  if (!Prefs::Has(TimesKey())) return;
  const List<std::string> stored = Prefs::GetStringArray(TimesKey());
  timesWhenShown.clear();
  // Keeps the newest entries, which are at the back: of 14 stored times, reading starts at index
  // 3.
  for (int i = std::max(0, stored.Count() - kReloadedTimes); i < stored.Count(); ++i) {
    if (const auto time = DateTime::FromSerialText(stored[i])) timesWhenShown.push_back(*time);
  }
}

void AdPlacementSettings::SaveTimes() const {
  List<std::string> serials;
  for (const DateTime time : timesWhenShown) serials.push_back(time.SerialText());
  Prefs::SetStringArray(TimesKey(), serials);
}

bool AdPlacementSettings::HasOnly(const List<AdUnitId::AdType>& types) const {
  // All would hold for an empty list, so a placement without units is ruled out first.
  return !adUnitIds.empty() && adUnitIds.All([&](const auto& unit) { return types.Contains(unit->adType); });
}

bool AdPlacementSettings::IsInterstitial() const { return isEnabled && HasOnly({Interstitial, NativeInterstitial}); }
bool AdPlacementSettings::IsBanner() const { return isEnabled && HasOnly({Banner, NativeBanner}); }
bool AdPlacementSettings::IsRewarded() const { return isEnabled && HasOnly({RewardedVideo}); }
bool AdPlacementSettings::IsRewardedInterstitial() const { return HasOnly({RewardedInterstitial}); }
bool AdPlacementSettings::IsAppOpen() const { return HasOnly({AppOpen}); }

bool AdPlacementSettings::ShowIfReady(int unit) {
  if (!adUnitIds.HasIndex(unit) || !adUnitIds[unit]->HasAdReady()) return false;
  adUnitIds[unit]->ShowAd(*this);
  return true;
}

// Returns true only when the standard unit was asked to show. With nativeIsFirst and both units
// ready, the native one shows and the result is false, so ShowInterstitial logs no impression for
// it.
bool AdPlacementSettings::ShowStandardOrNative() {
  constexpr int kStandard = 0, kNative = 1;
  if (!adUnitIds.HasIndex(kNative)) return ShowIfReady(kStandard);
  // Two units must be a standard one and then a native one; in another order nothing shows.
  if (adUnitIds[kStandard]->isNative || !adUnitIds[kNative]->isNative) return false;
  if (nativeIsFirst && ShowIfReady(kNative)) return false;
  if (ShowIfReady(kStandard)) return true;
  ShowIfReady(kNative);
  return false;
}

void AdPlacementSettings::HideBanner() const {
  for (const auto& unit : adUnitIds) unit->HideAd();
}

bool AdPlacementSettings::CanSetUpPlacement() const { return !adUnitIds.empty() && adUnitIds[0]->CanInitialize(); }

std::string AdPlacementSettings::GetJson() const { return ToJson(*this); }

void AdPlacementSettings::LoadFromJson(std::string_view json) {
  if (!CanSetUpPlacement()) {
    isEnabled = false;
    return;
  }
  // Reading into a fresh object means that text which cannot be read leaves this placement as it
  // was.
  AdPlacementSettings remote;
  if (!OverwriteFromJson(remote, json)) return;
  // Units and show times are not in the text, so they are carried over before the whole object is
  // replaced.
  remote.adUnitIds = adUnitIds;
  remote.timesWhenShown = timesWhenShown;
  *this = std::move(remote);
  // The text may have changed uniqueId, and with it the key of the stored times.
  LoadTimes();
}

}  // namespace services
