#pragma once

#include "game.h"

namespace services {

/// The one way to the three analytics services. With no such component in the scene nothing is sent.
/// Unless its comment says "always", an event is lost while the remote backend's analytics switch is off.
class EventLoggingController final : public Component {
 public:
  using Text = std::string_view;
  using TextMap = List<std::pair<std::string, std::string>>;

  struct LevelCompleted {
    std::string levelName;
    int levelIndex = 0;  // counted from 1
    int coinsbalans = 0, hintsbalans = 0, skipsbalans = 0;
    float timespent = 0;
    int hintsused = 0, skipsused = 0, skipMGUsed = 0;
    bool isFistTimeCompleted = false;
    float ltv_total = 0, ltv_adrevenue = 0;
    std::string completed_without_help, completed_using_hints, completed_using_skip, completed_using_any_help,
        completed_using_hint_and_skip;
  };
  /// Where the player stands at a purchase.
  struct Purchaser {
    int levelIndex = 0, sessionsCount = 0, totalTime = 0, coins = 0, hints = 0, skips = 0;
  };
  struct LiveEventCompleted {
    int groupLabel = 0, levelPreEntry = 0, levelPostCompetition = 0, levelCountCompetition = 0;
    double duration = 0;
    int minigameSkipsUsed = 0, hintsUsed = 0, skipLevelUsed = 0;
    double ltvTotal = 0, inAppRevenue = 0;
    int inAppCount = 0;
  };

  static void Describe(Type<EventLoggingController>& type);
  static inline Ref<EventLoggingController> instance;
  /// The source that coins from the daily wheel are reported with.
  static inline Static<std::string> daily_reward_free_or_video{"free"};

  // Events named by the caller. Spaces and colons become underscores, and slashes are dropped.

  static void LogujFirebase(Text name);
  static void LogFirebaseLevelParam(Text name);
  static void LogujFirebaseParam(Text name, Text step);
  /// Always, unless the attribution service is stopped.
  static void LogAppsFlyer(Text name) { LogAppsFlyerParam(name, {}); }
  static void LogAppsFlyerParam(Text name, const TextMap& values);
  /// Always, to the second service.
  static void LogFlurryDetails(Text name, Text step);
  /// Always.
  static void SetUserProperty(Text name, Text value);
  /// Only lists the event in the log.
  static void LogEvent(Text name, const TextMap& values);

  // Levels and the tutorial.

  /// `levelIndex` is counted from 0.
  static void LogujFirebaseLevelStarted(Text levelName, int levelIndex);
  static void LogujFirebaseLevelCompleted(const LevelCompleted& level);
  static std::string GetLevelIndexInFormat(Text prefix, int index, Text suffix);
  static void LogOnboardingSkipped(Text step);
  static void LogMiniGameState(Text miniGame, Text state);

  // The countdown; always.

  static void TimerShown(int showCount);
  static void TimerSpentFirstTime(int price);
  static void TimerSpentEveryTime(int price);
  static void TimerLevelFailed();
  static void TimerLevelFailedRestart();
  static void TimerLevelFaileHomeScreen();

  // The wallet and the store.

  /// An empty balance. It needs a loaded level.
  static void LogZeroEvent(Text name);
  static void CoinsEarned(int amount, int previousBalance, Text source, Text placement);
  static void CoinsSpent(Text item, int amount, int previousBalance);
  /// Always.
  static void SpendVirtualCurrency(int skipsBought, int hintsBought);
  static void LogFirebasePurchaseClick(Text key, const Purchaser& player);
  static void LogFirebasePurchaseDone(Text key, const Purchaser& player);
  static void LogPurchaseStatusStarted(Text productId, Text receipt);
  static void LogPurchaseStatusFailed(Text productId, Text receipt, Text reason);
  static void LogPurchaseStatusPending(Text productId, Text receipt, Text transactionId);
  static void LogPurchaseStatusCompleted(Text productId, Text receipt);

  // Adverts. `placement` is the ad unit's `remoteConfigId`.

  static void LogRewardShown(Text placement);
  static void LogRewardWatched(Text placement);
  static void LogRewardLoaded(Text placement);
  static void LogRewardFailed(Text placement);
  static void LogEventWithParametersForFirebaseNeededForCampaigns(Text valueMicros, Text currency, Text precision,
                                                                  Text adUnitId, Text adapterClassName);

  // Earnings and retention. The three amounts, in US dollars, are sent always.

  static void LogEventForCurrentSessionEarnings(float amount);
  static void LogEventForCurrentSessionEarningsForAds(float amount);
  static void LogEventForCurrentSessionEarningsInApp(float amount);
  static void LogEventForUserEarningsFloors(Text name);
  static void LogRetention(int day);
  static void LogRetentionFull(int day);

  // Live events.

  static void LogLiveEventIconImpression() { LogujFirebase("live_event_teaser_imp"); }
  static void LogLiveEventIconClick() { LogujFirebase("live_event_teaser_click"); }
  static void LogLiveEventStarted(int levelBeforeEntry, int groupLabel);
  static void LogLiveEventCompleted(const LiveEventCompleted& event);
  static void LogLiveEventClaimedReward(int groupLabel, bool first, bool second, bool third, bool other);
  static void LogLiveEventLeaderboard(int levelInCompetition, int groupLabel);

 private:
  void Awake() override { instance = this; }
};

/// Starts the second analytics service.
class FlurryStart final : public Component {
 public:
  static void Describe(Type<FlurryStart>& type);

 private:
  void Start() override;

  std::string FLURRY_API_KEY;
};

}  // namespace services
