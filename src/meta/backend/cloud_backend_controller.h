#pragma once

#include "meta/live_ops/live_ops_field.h"
#include "platform/online/document_database.h"

namespace platform {
class RemoteConfig;
}
namespace services {
class AdPlacementSettings;
class AdUnitId;
struct CrossPromoItem;
}  // namespace services
namespace shell {
struct TimerData;
}

namespace meta {

struct BattlePassRewards;
class PurchasableItem;
class RewardableItem;
class SpecialOfferItem;
struct ShopItemSort;

/// The game's link to its backend. Once a launch it fetches and applies the remote configuration, and then starts what
/// waits for that. It also decides which live event runs (live_event_activation.cpp) and keeps the player's table of
/// it in the database (live_event_tables.cpp).
class CloudBackendController final : public Component {
 public:
  static void Describe(Type<CloudBackendController>& type);
  static inline Ref<CloudBackendController> instance;
  /// Analytics are sent only from the moment the backend is known to work.
  static inline Static<bool> firebaseLogEnabled;

  // Which live event runs.

  void LiveOpsRemoteConfigLoaded();
  void LiveOpsPlayerLoggedIn();
  /// Resumes, closes or sets up an event, once the settings are in and the player is signed in with a true clock.
  void TryActivateLiveOps();

  // The player's table.

  void OptedInLiveOpsEvent();
  /// Adds to the player's score. Points that cannot be sent now go with the next ones.
  void UpdateScoreLiveOps(int newScore);
  /// Loads the table again, if a score update has found it old.
  void CheckRefresh();
  void RefreshLiveOpsDatabase() { StartRoutine(LoadUsersFromDatabase(loadUsersOrigin::LiveOpsRefresh)); }
  void LiveOpsFinished() { StartRoutine(LoadUsersFromDatabase(loadUsersOrigin::LiveOpsCurrentFinish)); }
  void SetDatabaseFinishedAfterReward();
  std::string getNameByID(std::string_view id) const;

  bool remoteDataFetched = false;
  std::string userInventoryDefaultsJson;  // for a wallet that was never stored
  LeaderboardPeopleSO liveOpsLeaderboardData;

 private:
  enum class loadUsersOrigin {
    LiveOpsOldFinish,  // the event ended while the app was away
    LiveOpsCurrentFinish,
    LiveOpsStart,
    LiveOpsRefresh,
    LiveOpsOldContinue,
  };
  using Path = DocumentDatabase::Path;

  void Awake() override;
  void Start() override { StartRoutine(InitializeFirebase()); }

  Routine InitializeFirebase();
  std::map<std::string, std::string> Defaults() const;
  void FetchRemoteConfigData();
  void ApplyItems(const RemoteConfig& remote);
  void ApplyAdverts(const RemoteConfig& remote);
  void RemoteConfigFetchFailed();

  /// Leaves `time` empty when the database does not tell it.
  Routine ReadServerTime(std::optional<DateTime>& time);
  Routine CheckTimeStampFromFireStore();
  void CheckLiveOps();
  void SetupNewEvent();
  Routine SetupEventNameOnFirestore(std::string name);
  void TryToStartAfterSomeTime(TimeSpan wait);
  /// The last moment to enter an event with that end.
  static DateTime LastEntry(DateTime end);

  Path EventPath();
  Path TablePath() { return EventPath() / "tables" / databaseKey; }
  Path PlayersPath() { return TablePath() / "players"; }
  Routine AddUsersToLiveOps();
  Routine FinishAddingUsers(std::optional<std::string> openTable);
  Routine AddUserToDatabase();
  Routine AddBots();
  LeaderboardPerson ReturnBotData(int botsLeft) const;
  Routine SendScore(int points, int total);
  Routine LoadUsersFromDatabase(loadUsersOrigin origin);
  void TableLoaded(loadUsersOrigin origin);

  // The records that remote values overwrite.
  List<Shared<PurchasableItem>> purchasableItems;
  List<Shared<SpecialOfferItem>> offerItems;
  List<Shared<RewardableItem>> rewardableItems;
  List<Shared<services::AdUnitId>> adUnits;
  List<Shared<services::AdPlacementSettings>> adPlacementSettings;
  List<Shared<ShopItemSort>> shopItemSorts;
  Shared<services::CrossPromoItem> crossPromoItem;
  Shared<shell::TimerData> timerData;
  Shared<BattlePassRewards> battlePassRewards;

  List<std::string> botNicknames, botAvatarURLs;

  DocumentDatabase* m_DatabaseRef = nullptr;  // without it no event runs
  bool liveOpsRemoteConfigLoaded = false, liveOpsPlayerLoggedIn = false;
  std::string rootCollectionName, eventName, databaseKey;
  int tableRequests = 0;  // loads and score writes under way
  DateTime scoreUpdateTime;
  bool shouldRefreshscores = false;
};

}  // namespace meta
