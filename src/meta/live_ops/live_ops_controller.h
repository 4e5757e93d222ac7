#pragma once

#include "meta/economy/rewardable_item.h"
#include "meta/live_ops/live_ops_field.h"

namespace meta {

/// The player's side of a live event: who may join, the countdown, the points and the reward. The backend decides
/// which event runs and keeps its table.
class LiveOpsController final : public Component {
 public:
  /// The arguments of `Constants::liveOpsTimerEvent`.
  struct Countdown {
    int secondsLeft = 0;
    bool active = false, finished = false;
  };

  static void Describe(Type<LiveOpsController>& type);
  static inline Ref<LiveOpsController> instance;

  const LiveOpsField& Settings() const { return liveOpsSettings->field.liveOpsList[0]; }
  /// What was last announced, for views that begin to listen later.
  Countdown LastCountdown() const { return announced; }

  // Finding and joining an event.

  void CheckEvent();
  void GameResumed();
  void LiveOpsEnabled() { SetEventEnabled(true); }
  void LiveOpsDisabled() { SetEventEnabled(false); }
  /// The completed levels that joining takes.
  int Threshold() const;
  bool CanUserOptInLiveOps() const;
  void LiveOpsButtonClicked();
  /// Offers the entrance once for each threshold, but not at the first level of a run.
  void StartLiveOpsOnLevelStart();
  void LevelFinished() { finishedLevelInSession = true; }
  void EnableLoader();
  void DisableLoader();
  void OptedInLOEvent() { buttonClickEnabled = false; }
  /// The player has a table: fixes the rewards, so that they are paid whatever fails or changes from here on.
  void TableJoined();
  void JoinFailed();

  // While it runs.

  void NewEventStartedSetupTimer();
  void LiveOpsOldEventSetupTimer() { SetUpTimer(); }
  /// Counts down to the stored end.
  void SetUpTimer();
  /// Sends the points of the level just finished.
  void TryUpdateScore();
  static bool CanShowLeaderboard();

  // Its end. Places count from 1.

  void OldEventFinished();
  void CurrentEventFinished();
  /// Always the same record, so each call replaces the last one's result.
  Shared<RewardableItem> GetRewardFromEvent(int place);
  void SetUpRewardIndexAndReward(int place);
  void CollectRewards(bool closeLeaderboardAfterwards);

  Shared<LiveOpsData> liveOpsSettings;
  bool finishedLevelInSession = false;

 private:
  void Awake() override;
  void OnBackground(bool inBackground) override;
  void SetEventEnabled(bool on);
  void Announce(Countdown countdown);
  void OfferEntrance();
  void SaveRewards() const;
  void TimerCounter();
  void LiveOpsFinishedCounter();

  Shared<RewardableItem> item = MakeShared<RewardableItem>();
  Ref<Node> loaderLiveOps;

  bool liveOpsEnabled = false;  // the backend has set up the current event
  bool firstTimeOnLevelStart = true;
  bool buttonClickEnabled = true;
  double remainingTime = -1;  // seconds; above 0 while the player's event runs
  int rewardIndex = 0;        // the final place
  Countdown announced;
};

}  // namespace meta
