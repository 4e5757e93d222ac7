/*
 * Fetches remote settings and spreads them over the game's records and switches.
 * InitializeFirebase registers the game's present values as remote defaults, fetches, and ends in
 * either FetchRemoteConfigData or RemoteConfigFetchFailed. Both endings set up purchases, cross
 * promotion and special offers, so these come up with or without a connection. Remote texts reach
 * the records through Overwrite, while the wallet and the level lists are parsed on trial first.
 * Keys in Prefs mark what has been taken already, such as the level order, and a later fetch then
 * leaves it alone.
 */
#include "meta/backend/cloud_backend_controller.h"

#include "guidance/tutorial/tutorial_state.h"
#include "meta/economy/economy_manager.h"
#include "meta/live_ops/live_ops_controller.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/store/my_iap_manager.h"
#include "platform/online/remote_config.h"
#include "platform/scene/outside_source.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "services/ads/ad_unit_id.h"
#include "services/analytics/event_logging_controller.h"
#include "services/app/version_controller.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "shell/countdown/timer_controller.h"

namespace meta {
namespace {

using room::Constants;
using room::LevelOrder;
using services::EventLoggingController;

// Remote keys that have a default.
constexpr const char* kStory = "storyEnabledOnRemote";
constexpr const char* kPuzzleHints = "hintMiniGameRemote";
constexpr const char* kTimer = "timer_active";
constexpr const char* kWallet = "user_inventory";
constexpr const char* kCrossPromo = "cross_promo";
constexpr const char* kDurations = "level_durations";
constexpr const char* kPass = "battlePassEnabled";
constexpr const char* kPassForVideo = "rewardableBattlePassEnabled";
constexpr const char* kPassRewards = "battlePassRewards";
constexpr const char* kLiveEvents = "live_ops_settings_v0";

// Stored flags.
constexpr const char* kBlackListTaken = "setBlacklist";
constexpr const char* kFirstOpenLogged = "LogFirstTimeFirebaseInitialized";

constexpr const char* kDefaultBlackList = R"({"levelNames":["Location_26_01"]})";

// What the build for testing adverts switches on.
const std::map<std::string, std::string> kTestUnits = {{"banner_ad_id", "test/banner"},
                                                       {"interstitial_ad_on_lvl_complete_id", "test/interstitial"},
                                                       {"rewarded_video_ad_shop_coins_id", "test/rewarded"},
                                                       {"rewarded_video_ad_shop_hints_id", "test/rewarded"},
                                                       {"rewarded_video_ad_id", "test/rewarded"},
                                                       {"rewarded_video_ad_level_done_id", "test/rewarded"},
                                                       {"rewarded_video_ad_spin_again_id", "test/rewarded"}};
const List<std::string> kTestPlacements = {
    "banner_gameplay",     "rewarded_level_end",  "interstitial_level_complete",   "rewarded_shop_coins",
    "rewarded_shop_hints", "rewarded_spin_again", "rewarded_level_done_battlepass"};

bool IsTestAdsBuild() {
  return EqualsIgnoringCase(services::VersionController::GetCurrentVersionName(), Constants::versionTestAds);
}

void LogFirstTimeFirebaseInitialized() {
  if (!Prefs::Has(kFirstOpenLogged)) {
    // The presence of the key is what counts, not its text, so first_open_ours is logged once per
    // stored data and session_start_ours at each call.
    Prefs::SetString(kFirstOpenLogged, "asd");
    EventLoggingController::LogujFirebase("first_open_ours");
  }
  EventLoggingController::LogujFirebase("session_start_ours");
}

/// False when the key has no text. A text that the record refuses, such as one with a value out of its range, leaves
/// it as it was, with one line that names the key.
template <class Record>
bool Overwrite(const RemoteConfig& remote, const std::string& key, Record& record) {
  const std::string text = remote.Text(key);
  if (text.empty()) return false;
  Log("Remote {}: {}", key, text);
  // Has a name so that it lives until the function returns; an unnamed temporary would be gone
  // before the load.
  const OutsideSource named(fmt::format("The remote value {}", key));
  record.LoadFromJson(text);
  // Says that the key had text, even if the record refused it.
  return true;
}

/// Empty unless the wallet would take it.
std::string WalletDefaults(const RemoteConfig& remote) {
  const std::string text = remote.Text(kWallet);
  const OutsideSource named(fmt::format("The remote value {}", kWallet));
  // The text is tried on a throwaway record, so that a bad one does not replace the wallet's
  // defaults.
  UserInventory trial;
  return !text.empty() && OverwriteFromJson(trial, text) ? text : "";
}

/// Empty unless it is a list of levels, since it is stored for good.
std::string LevelList(const RemoteConfig& remote, const char* key) {
  const std::string text = remote.Text(key);
  LevelOrder::LevelsOrderList list;
  // The parsed list is just the test; what comes back, and is stored, is the raw text.
  return !text.empty() && OverwriteFromJson(list, text) ? text : "";
}

void ApplySwitches(const RemoteConfig& remote) {
  Constants::storyEnabledOnRemote = remote.Boolean(kStory);
  Constants::timerActive = remote.Boolean(kTimer) && !IsTestAdsBuild();
  // Comes after timerActive is set, so a listener reads the new value. In the test build that is
  // false whatever the remote says.
  shell::TimerController::timerUIRefresh->Raise();
  Constants::miniGameHintActive = remote.Boolean(kPuzzleHints);
  Constants::showMainMenuOnFirstLoading = remote.Boolean("ShowMainMenuOnFirstLoad");
}

void ApplyTutorialTest(const RemoteConfig& remote) {
  constexpr std::array kVariants{"forced_help", "delayed_help", "disable_tutorial", "no_tutorial"};
  // A type that is already stored stays: this function writes one just where none exists.
  if (Prefs::Has(guidance::kTutorialTypeIndex)) return;
  Constants::TutorialAbTestOnOffSwitch = remote.Boolean("TutorialABTestOnOffSwitch");
  if (!*Constants::TutorialAbTestOnOffSwitch) return;
  Constants::TutorialAbTest = remote.Text("tutorialAbTest");
  for (int i = 0; i < std::ssize(kVariants); ++i) {
    // The first letter found wins: "B" has i = 1, stores 2 and logs
    // tutorial_test_variant_2_delayed_help, while "AB" stores 1. A text without the letters A to D
    // stores nothing.
    if (!Contains(*Constants::TutorialAbTest, std::string(1, static_cast<char>('A' + i)))) continue;
    Prefs::SetInt(guidance::kTutorialTypeIndex, i + 1);
    return EventLoggingController::LogujFirebase(fmt::format("tutorial_test_variant_{}_{}", i + 1, kVariants[i]));
  }
}

void ApplyLevelLists(const RemoteConfig& remote) {
  const std::string blackList = LevelList(remote, Constants::LevelsBlackListRemoteKey);
  if (!blackList.empty() && !Prefs::Has(kBlackListTaken)) {
    Prefs::SetString(kBlackListTaken, "asd");
    Prefs::SetString(Constants::defaultLevelBlackList, blackList);
  }
  // A stored order stays: later remote orders are ignored while the version key exists.
  if (Prefs::Has(Constants::levelOrderFetchedVersion)) return;
  const std::string order = LevelList(remote, Constants::LevelsOrderRemoteKey);
  // The version key stays unset on this path, so the next fetch tries again.
  if (order.empty()) return LevelOrder::instance->FetchLevelOrderFailed();
  Prefs::SetString(Constants::levelOrderFetchedVersion, "aaa");
  Prefs::SetString(Constants::defaultLevelOrderVersion, order);
  LevelOrder::instance->FetchLevelOrderCompleted();
}

// An offer counts as running as soon as its activation time is stored; the time itself is not
// read, and other ids come out false.
bool IsRunningOffer(const std::string& id) {
  return (id == "starter_pack" && Prefs::Has("activationTimeSpecialOfferStarter")) ||
         (id == "special_offer_tavrick" && Prefs::Has("activationTimeSpecialOffer"));
}

}  // namespace

REGISTER(CloudBackendController) {
  FIELDS(userInventoryDefaultsJson, purchasableItems, offerItems, rewardableItems, adUnits, adPlacementSettings,
         shopItemSorts, crossPromoItem, timerData, battlePassRewards, botNicknames, botAvatarURLs);
  OPERATIONS(LiveOpsRemoteConfigLoaded, TryActivateLiveOps, CheckRefresh, RefreshLiveOpsDatabase);
}

void CloudBackendController::Awake() {
  instance = this;
  Prefs::SetString(Constants::defaultLevelBlackList, kDefaultBlackList);
  guidance::StoreDefaultTutorialType();
}

Routine CloudBackendController::InitializeFirebase() {
  RemoteConfig& remote = RemoteConfig::Get();
  // Without the dependencies the routine ends here: firebaseLogEnabled and m_DatabaseRef are not
  // set, and RemoteConfigFetchFailed brings the other systems up on local values.
  if (const ServiceStatus status = co_await remote.CheckDependencies(); status != ServiceStatus::Ok) {
    RemoteConfigFetchFailed();
    LogError("The backend's dependencies are not available: {}", EnumName(status));
    co_return;
  }
  firebaseLogEnabled = true;
  m_DatabaseRef = &DocumentDatabase::Get();
  StartRoutine(CheckTimeStampFromFireStore());
  // The future is kept while the session is logged, and awaited before the fetch, so the defaults
  // are registered before a remote value is read.
  const Future<bool> registered = remote.SetDefaults(Defaults());
  LogFirstTimeFirebaseInitialized();
  co_await registered;

  const ServiceStatus fetch = co_await remote.Fetch();
  Log("Remote configuration fetch: {}", EnumName(fetch));
  if (fetch != ServiceStatus::Ok) co_return RemoteConfigFetchFailed();
  remote.Activate();
  co_await NextFrame();
  FetchRemoteConfigData();
}

RemoteConfig::Values CloudBackendController::Defaults() const {
  // Built from the records as they stand, so that a key the server lacks reads as the game's own
  // value. The JSON is the same form that Overwrite loads.
  RemoteConfig::Values defaults = {
      {kStory, "false"},
      {kPuzzleHints, fmt::to_string(*Constants::miniGameHintActive)},
      {kTimer, fmt::to_string(*Constants::timerActive)},
      {kWallet, userInventoryDefaultsJson},
      {kCrossPromo, crossPromoItem->GetJson()},
      {kDurations, timerData->GetJson()},
      {kPass, "false"},
      {kPassForVideo, "false"},
      {kPassRewards, battlePassRewards->GetJson()},
      {"show_backup_dialog_only_on_level_done", fmt::to_string(*Constants::show_backup_dialog_only_on_level_done)}};
  if (const auto client = LiveOpsController::instance) defaults[kLiveEvents] = client->liveOpsSettings->GetJson();
  const auto add = [&](const auto& records) {
    // Keyed by remoteConfigId, so two records with the same id would leave just the later one's
    // default.
    for (const auto& record : records) defaults[record->remoteConfigId] = record->GetJson();
  };
  add(purchasableItems);
  add(offerItems);
  add(rewardableItems);
  add(adUnits);
  add(adPlacementSettings);
  add(shopItemSorts);
  return defaults;
}

// The order matters: a record takes its remote text before the system that works with it is set
// up. Items and offers come before InitInApps and SetUpSpecialOffer, the cross-promotion record
// before SetUpCrossPromo.
void CloudBackendController::FetchRemoteConfigData() {
  const RemoteConfig& remote = RemoteConfig::Get();
  remoteDataFetched = true;
  ApplySwitches(remote);
  ApplyTutorialTest(remote);
  ApplyItems(remote);
  ApplyAdverts(remote);
  for (const auto& sort : shopItemSorts) Overwrite(remote, sort->remoteConfigId, *sort);
  if (const std::string wallet = WalletDefaults(remote); !wallet.empty()) {
    // The new defaults are in place before the inventory loads, and the refresh comes last, so
    // listeners are told of the loaded state. An unusable text skips all three steps.
    userInventoryDefaultsJson = wallet;
    EconomyManager::instance->inventory->LoadInventory();
    EconomyManager::refreshInventory->Raise();
  }
  ApplyLevelLists(remote);
  Overwrite(remote, kCrossPromo, *crossPromoItem);
  Overwrite(remote, kDurations, *timerData);

  if (MyIAPManager::instance) MyIAPManager::instance->InitInApps();
  services::CrossPromoController::instance->SetUpCrossPromo();
  SpecialOfferController::instance->SetUpSpecialOffer();

  Overwrite(remote, kPassRewards, *battlePassRewards);
  Constants::battlePassEnabled = remote.Boolean(kPass);
  Constants::rewardableBattlePassEnabled = remote.Boolean(kPassForVideo);
  Constants::freeRewardBattlePassEnabled = remote.Boolean("freeRewardBattlePassEnabled");
  const auto client = LiveOpsController::instance;
  // Needs both a controller and text under the key; if either is lacking,
  // LiveOpsRemoteConfigLoaded is not called here.
  if (client && Overwrite(remote, kLiveEvents, *client->liveOpsSettings)) LiveOpsRemoteConfigLoaded();
  Log("Remote configuration applied");
}

void CloudBackendController::ApplyItems(const RemoteConfig& remote) {
  for (const auto& item : purchasableItems) {
    const std::string id = item->remoteConfigId;
    if (EqualsIgnoringCase(id, "hint_pack_3") && item->amount > 0 && !remote.Text(id).empty()) {
      Constants::oneHintPrice = item->priceInCoins / item->amount;
    }
    Overwrite(remote, id, *item);
  }
  for (const auto& offer : offerItems) {
    // A running offer keeps the terms it has, whatever the remote says.
    if (!IsRunningOffer(offer->remoteConfigId)) Overwrite(remote, offer->remoteConfigId, *offer);
  }
  for (const auto& reward : rewardableItems) Overwrite(remote, reward->remoteConfigId, *reward);
}

void CloudBackendController::ApplyAdverts(const RemoteConfig& remote) {
  for (const auto& unit : adUnits) {
    const std::string id = unit->remoteConfigId;
    // The overwrite stands first in the condition and so happens in other builds too. The test id
    // is set after it, or the remote record would replace it: banner_ad_id ends up enabled with
    // test/banner.
    if (!Overwrite(remote, id, *unit) || !IsTestAdsBuild() || !kTestUnits.contains(id)) continue;
    unit->isEnabled = true;
    unit->adUnitIdAndroid = kTestUnits.at(id);
  }
  for (const auto& placement : adPlacementSettings) {
    const std::string id = placement->remoteConfigId;
    // Here too the overwrite runs before the build is looked at; isEnabled is then forced over the
    // remote value.
    if (Overwrite(remote, id, *placement) && IsTestAdsBuild() && kTestPlacements.Contains(id)) {
      placement->isEnabled = true;
    }
  }
}

// Sets up purchases, offers and cross promotion as a good fetch does, but on the values that the
// records already hold. remoteDataFetched is not touched, which tells the two endings apart.
void CloudBackendController::RemoteConfigFetchFailed() {
  if (LiveOpsController::instance) LiveOpsRemoteConfigLoaded();
  services::CrossPromoController::instance->SetUpCrossPromo();
  // An order stored by an earlier run still stands, so failure is reported just where there is
  // none.
  if (!Prefs::Has(Constants::levelOrderFetchedVersion)) LevelOrder::instance->FetchLevelOrderFailed();
  if (MyIAPManager::instance) MyIAPManager::instance->InitInApps();
  EconomyManager::instance->inventory->LoadInventory();
  SpecialOfferController::instance->SetUpSpecialOffer();
  if (!Prefs::Has(guidance::kTutorialTypeIndex)) guidance::StoreDefaultTutorialType();
}

}  // namespace meta
