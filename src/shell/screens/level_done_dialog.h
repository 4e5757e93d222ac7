#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace meta {
class RewardableItem;
}

namespace shell {

/// Follows every finished or skipped level: shows the reward, offers to double it for a video, flies it into the
/// wallet, and leads on to a leaderboard, an offer or the next level.
class LevelDoneDialog final : public Component {
 public:
  enum class LevelDoneState { FirstTime, Skipped, NthTime };

  static void Describe(Type<LevelDoneDialog>& type);
  static inline Ref<LevelDoneDialog> instance;
  /// How the last level ended, and its place in the play order.
  static inline Static<LevelDoneState> levelDoneState;
  static inline Static<int> levelIndex;

  void PlayNextButtonClicked();
  void ExtraButtonClicked();
  /// The video has been watched to its end.
  void DoubleReward();
  /// The reward has reached the wallet.
  void FinishedRewardAnimation();
  void ActivateRewardedVideoButton(bool offerVideo);

  Shared<meta::RewardableItem> rewardItem, rewardItemSkipped;  // of a first completion; of a skip or a replay

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool CanOfferVideo() const;
  void ShowOutcome();
  const Shared<meta::RewardableItem>& RecordInUse() const;
  int Reward() const;
  Routine CountUp();
  void FadeAway();
  Routine PayAndLeave();
  void AssignPrize();
  void CloseDialog();

  Ref<Text> levelDoneTextMeshPro, levelSkippedTextMeshPro;
  Ref<Button> playNextBtn, extrasBtn, contunueBtn;
  Ref<Node> dialogWithAd, dialogWhithoutAd;
  Ref<Text> rewardTextMeshPro, rewardTextMeshProWithoutAd, rewardAnimationTextMeshPro;
  Ref<Node> catSpineAnim, wonAnimation;
  Ref<Node> rewardAnimation, rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation;
  bool rewardToDisappeareFromDialog = false;

  LevelDoneState currentLevelDoneState = LevelDoneState::FirstTime;
  bool rewardDoubled = false;
  RoutineHandle countUpCoroutine;
};

}  // namespace shell
