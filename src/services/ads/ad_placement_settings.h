#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "services/ads/ad_unit_id.h"

namespace services {

/// Ties one place in the game to the units that may fill it, and to the limits on how often they may.
class AdPlacementSettings {
 public:
  enum class Location {
    Start,
    LevelComplete,  // the interstitial between levels
    LevelEnd,       // the video that doubles a level's reward
    GameScreen,     // the banner
    MainMenu,
    Resume,  // the app-open advert
    SpinAgain,
    ShopItemCoins,
    ShopItemHints,
    GamePlayScreenSkipMini,
    ShopItemSkips,
    RemoveAdsForXHours,
    NonWatchers,
    BckupRVOffer,
    TimeSUp,
    BattlePass,
  };

  /// At most `numOfImpressions` within `timeLimit` seconds, or at least `levelNumberLimit` levels between two.
  struct AdLimit {
    enum class LimitType { MaxNumberInTimeFrame, MaxNumberInLevelFrame };
    static void Describe(Type<AdLimit>& type);

    LimitType limitType = LimitType::MaxNumberInTimeFrame;
    int numOfImpressions = 0;
    int timeLimit = 0;
    int levelNumberLimit = 0;
  };

  static void Describe(Type<AdPlacementSettings>& type);

  /// It is enabled, and its limits allow an impression now.
  bool CanShowAd() const;
  bool CheckLimit(const AdLimit& limit) const;
  /// The earliest local time that the first time limit allows.
  DateTime GetNextAvailableTime() const;
  /// Records an impression; the unit calls it when its advert closes.
  void DidShowAd();
  void LevelDone() { ++numOfLevelsShown; }
  void LoadTimes();
  void SaveTimes() const;

  // What its units are. The first three also ask whether it is enabled.

  bool IsInterstitial() const;
  bool IsBanner() const;
  bool IsRewarded() const;
  bool IsRewardedInterstitial() const;
  bool IsAppOpen() const;

  // Each shows a unit if it is ready, whatever the limits say. A native unit does not count as shown.

  bool TryAndShowInterstitial() { return ShowStandardOrNative(); }
  void TryAndShowBanner() { ShowStandardOrNative(); }
  bool TryAndShowRewarded() { return ShowIfReady(0); }
  bool TryAndShowRewardedInterstitial() { return ShowIfReady(0); }
  void TryAndShowAppOpen() { ShowIfReady(0); }
  void HideBanner() const;

  /// At start-up: enables it exactly when it can be set up, whatever it was before.
  void CheckIfEnabled() { isEnabled = CanSetUpPlacement(); }
  bool CanSetUpPlacement() const;
  /// The remote form, which holds neither units nor show times.
  std::string GetJson() const;
  /// What the text leaves out goes back to its default.
  void LoadFromJson(std::string_view json);

  std::string remoteConfigId;
  std::string uniqueId;  // the stem of the key under which the show times are stored
  bool isEnabled = true;
  List<Shared<AdUnitId>> adUnitIds;  // one, or a standard one and then a native one
  bool nativeIsFirst = false;
  Location location = Location::Start;
  List<AdLimit> limitConditions;
  bool allLimitsMustBeOk = true;  // otherwise one is enough
  List<DateTime> timesWhenShown;  // local, oldest first
  int numOfLevelsShown = 0;       // finished since the last impression of this launch

 private:
  std::string TimesKey() const { return uniqueId + "_times"; }
  std::optional<DateTime> RefusedUntil(const AdLimit& limit) const;
  bool HasOnly(const List<AdUnitId::AdType>& types) const;
  bool ShowIfReady(int unit);
  bool ShowStandardOrNative();
};

}  // namespace services
