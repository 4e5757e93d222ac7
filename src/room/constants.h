// Values that parts of the game share without knowing each other. All start from their defaults at every launch.
#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace platform {
class Texture;
}
namespace shell {
enum class DialogIDs;
}
namespace meta {
class PurchasableItem;
class RewardableItem;
class SpecialOfferItem;
}  // namespace meta

namespace room {

class FollowObjectHolder;

struct Constants {
  enum class TutABTestState { A, B };
  enum class LiveOpsWorkdayEventState { CanStart, InProgress, ShouldPickUpReward, Finished, Undetermined };

  // Keys of the level order's stored and remote lists.
  static constexpr const char* defaultLevelOrderVersion = "DefaultLevelOrder";
  static constexpr const char* LevelsOrderRemoteKey = "level_order_v4";
  static constexpr const char* levelOrderFetchedVersion = "LevelOrderFetched";
  static constexpr const char* defaultLevelBlackList = "DefaultLevelBlackList";
  static constexpr const char* LevelsBlackListRemoteKey = "levels_black_list";
  static constexpr const char* forbiddenFromBlackListing = "ForbiddenFromBlackListing";
  static constexpr int levelLimitToUnlock = 148;

  // Tutorial and hints.
  static Static<bool> tutorialActive;  // on the current level
  static Static<bool> TutorialAbTestOnOffSwitch;
  static Static<std::string> TutorialAbTest;  // the variant, "A" to "D"
  static Static<TutABTestState> tutAbTestState;
  static Static<bool> TutorialABCDTest;  // shows the buttons that switch variants
  static constexpr float tutorialHintClickDelay = 4;
  static Static<bool> tutorialFTUExplanationEnabled;
  static Static<bool> miniGameHintActive;
  static Static<bool> storyEnabledOnRemote;
  static Static<std::string> step_before_times_up_glob_param;  // the last tutorial step reached

  // Economy. The three items hand what was just bought or won to the dialog that shows it.
  static Static<int> oneHintPrice;
  static Static<Shared<meta::PurchasableItem>> purchasableItemStatic;
  static Static<Shared<meta::RewardableItem>> rewardableItemStatic;
  static Static<Shared<meta::SpecialOfferItem>> specialOfferItemStatic;
  static Static<bool> notificationRewards;  // a notification opened the reward dialog
  static Static<bool> show_backup_dialog_only_on_level_done;
  static Static<bool> bckup_offer_only_for_non_watchers;

  // The live event.
  static Static<LiveOpsWorkdayEventState> liveOpsWorkdayEventState;
  static Static<bool> cheatingDetected;  // the device's clock disagreed with the server's
  static Static<int> LiveOpsKeyVariable;
  static Static<int> LiveOpsScore;       // of the last level
  static Static<int> LiveOpsOffsetTime;  // minutes before the end from which nobody may enter
  static Static<DateTime> LiveOpsEventStartTime, LiveOpsEventEndTime, LiveOpsEventFinalStartTime;
  static Static<Event<int, bool, bool>> liveOpsTimerEvent;
  static Static<Event<const std::string&, const Texture&>> liveOpsAvatarTextureReady;
  static Static<int> playerLiveOpsLeaderboardPosition;
  static Static<bool> foundPlayerinLiveOpsLeaderboard;
  static Static<bool> showLiveOpsFinishedDialog;
  static Static<std::string> myPlayerName, myAvatarUrl;  // replaced at sign-in

  // The battle pass.
  static Static<bool> battlePassEnabled;
  static Static<bool> newBattlePassUser;
  static Static<bool> rewardableBattlePassEnabled;  // a video can unlock the paid track
  static Static<bool> freeRewardBattlePassEnabled;
  static Static<bool> battlePassBought;
  static Static<shell::DialogIDs> purchaseBattlePassOpenedFrom;
  static Static<bool> spinTheWheelFromBattlePass, battlePassFromSpinTheWheel;

  // The level countdown.
  static Static<bool> timerActive;
  static Static<float> defaultLevelDuration;  // seconds
  static Static<bool> levelReseted;           // the time's-up dialog restarted the level

  // Notifications and game services.
  static constexpr const char* notificationChanel = "tavrick";
  static Static<bool> notificationsEnabled;
  static Static<bool> testLocalNotifications;
  static Static<int> freeCoinsNotifLimit;
  static Static<bool> userIsChurn;
  static constexpr const char* updateScoreFlag = "UpdateScoreFlag";
  static constexpr const char* updateAchivementFlag = "UpdateAchivementFlag";

  // Builds, interface and testing.
  static constexpr std::string_view versionTestAds = "1.7.4.a";
  static constexpr std::string_view versionNoGDPR = "1.3.0";
  static Static<bool> showMainMenuOnFirstLoading;
  static Static<bool> cheatEnabled;    // shows the developer button of the credits
  static Static<bool> problemDebugOn;  // logs the hint navigation through zoom zones
  static Static<bool> nativeFullscreenShown;
  static Static<bool> saveDialogActive;  // a save slot's work returns to the settings, not to the main menu
  static Static<bool> testDeviceForAds;
  static Static<List<Ref<FollowObjectHolder>>> followObjectHolders;

  /// Where cross-promotion icons are cached.
  static std::filesystem::path dirPathCrossPromo();
  static DateTime ReturnCurrentDateTime() { return DateTime::UtcNow(); }
  /// This installation's player id, made and stored at the first call.
  static std::string GetMyID();
};

}  // namespace room
