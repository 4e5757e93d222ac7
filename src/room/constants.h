// Values that parts of the game share without knowing each other. All start from their defaults at every launch.
#pragma once

#include "game.h"
#include "platform/core/date_time.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Texture;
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
  static inline Static<bool> tutorialActive;  // on the current level
  static inline Static<bool> TutorialAbTestOnOffSwitch{true};
  static inline Static<std::string> TutorialAbTest{"C"};  // the variant, "A" to "D"
  static inline Static<TutABTestState> tutAbTestState{TutABTestState::B};
  static inline Static<bool> TutorialABCDTest;  // shows the buttons that switch variants
  static constexpr float tutorialHintClickDelay = 4;
  static inline Static<bool> tutorialFTUExplanationEnabled{true};
  static inline Static<bool> miniGameHintActive{true};
  static inline Static<bool> storyEnabledOnRemote{true};
  static inline Static<std::string> step_before_times_up_glob_param;  // the last tutorial step reached

  // Economy. The three items hand what was just bought or won to the dialog that shows it.
  static inline Static<int> oneHintPrice{100};
  static inline Static<Shared<meta::PurchasableItem>> purchasableItemStatic;
  static inline Static<Shared<meta::RewardableItem>> rewardableItemStatic;
  static inline Static<Shared<meta::SpecialOfferItem>> specialOfferItemStatic;
  static inline Static<bool> notificationRewards;  // a notification opened the reward dialog
  static inline Static<bool> show_backup_dialog_only_on_level_done{true};
  static inline Static<bool> bckup_offer_only_for_non_watchers;

  // The live event.
  static inline Static<LiveOpsWorkdayEventState> liveOpsWorkdayEventState{LiveOpsWorkdayEventState::Undetermined};
  static inline Static<bool> cheatingDetected;  // the device's clock disagreed with the server's
  static inline Static<int> LiveOpsKeyVariable{1};
  static inline Static<int> LiveOpsScore;          // of the last level
  static inline Static<int> LiveOpsOffsetTime{2};  // minutes before the end from which nobody may enter
  static inline Static<DateTime> LiveOpsEventStartTime, LiveOpsEventEndTime, LiveOpsEventFinalStartTime;
  static inline Static<Event<int, bool, bool>> liveOpsTimerEvent;
  static inline Static<Event<const std::string&, const std::shared_ptr<Texture>&>> liveOpsAvatarTextureReady;
  static inline Static<int> playerLiveOpsLeaderboardPosition{-1};
  static inline Static<bool> foundPlayerinLiveOpsLeaderboard;
  static inline Static<bool> showLiveOpsFinishedDialog;
  static inline Static<std::string> myPlayerName{"Player"},
      myAvatarUrl{"https://avatars.invalid/player.png"};  // replaced at sign-in

  // The battle pass.
  static inline Static<bool> battlePassEnabled{true};
  static inline Static<bool> newBattlePassUser{true};
  static inline Static<bool> rewardableBattlePassEnabled;  // a video can unlock the paid track
  static inline Static<bool> freeRewardBattlePassEnabled;
  static inline Static<bool> battlePassBought;
  static inline Static<shell::DialogIDs> purchaseBattlePassOpenedFrom{shell::DialogIDs::MainMenu};
  static inline Static<bool> spinTheWheelFromBattlePass, battlePassFromSpinTheWheel;

  // The level countdown.
  static inline Static<bool> timerActive;
  static inline Static<float> defaultLevelDuration{120.f};  // seconds
  static inline Static<bool> levelReseted;                  // the time's-up dialog restarted the level

  // Notifications and game services.
  static constexpr const char* notificationChanel = "tavrick";
  static inline Static<bool> notificationsEnabled{true};
  static inline Static<bool> testLocalNotifications;
  static inline Static<int> freeCoinsNotifLimit{200};
  static inline Static<bool> userIsChurn;
  static constexpr const char* updateScoreFlag = "UpdateScoreFlag";
  static constexpr const char* updateAchivementFlag = "UpdateAchivementFlag";

  // Builds, interface and testing.
  static constexpr std::string_view versionTestAds = "1.7.4.a";
  static constexpr std::string_view versionNoGDPR = "1.3.0";
  static inline Static<bool> showMainMenuOnFirstLoading;
  static inline Static<bool> cheatEnabled{true};  // shows the developer button of the credits
  static inline Static<bool> problemDebugOn;      // logs the hint navigation through zoom zones
  static inline Static<bool> nativeFullscreenShown;
  static inline Static<bool> saveDialogActive;  // a save slot's work returns to the settings, not to the main menu
  static inline Static<bool> testDeviceForAds;
  static inline Static<List<Ref<FollowObjectHolder>>> followObjectHolders;

  /// Where cross-promotion icons are cached.
  static std::filesystem::path dirPathCrossPromo();
  static DateTime ReturnCurrentDateTime() { return DateTime::UtcNow(); }
  /// This installation's player id, made and stored at the first call.
  static std::string GetMyID();
};

}  // namespace room
