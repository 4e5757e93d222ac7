// The dialogs in which something won is collected.
#pragma once

#include "game.h"
#include "meta/economy/rewardable_item.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Text;
}

namespace meta {

/// 0, 1 or 2 as the item's first reward is coins, hints or skips: the order of every set of three pictures. Anything
/// else is a fault.
int PictureIndexOf(const RewardableItem& item);

/// Shows the first reward of `Constants::rewardableItemStatic`, flies it to its counter and grants them all, once.
class RewardCollector : public Component {
 public:
  static void Describe(Type<RewardCollector>& type);

  /// The collect button and the back key.
  void BackButton();
  void AnimateReward();
  void FinishedRewardAnimation() { StartRoutine(PrizeCoroutine()); }
  virtual void CloseDialog() = 0;

 protected:
  RewardCollector(shell::DialogIDs id, Static<bool>& shown) : id(id), shown(shown) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetUpReward();
  Routine PrizeCoroutine();
  List<Ref<Node>> Flights() const { return {rewardAnimation, rewardAnimationHints, rewardAnimationSkips}; }

  Ref<Node> rewardHolder, balancesHolder;  // three children each
  Ref<Text> rewardAmountText;
  Ref<Node> continueButton;
  Ref<Node> rewardAnimation, rewardAnimationHints, rewardAnimationSkips;
  Ref<Text> rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints, rewardAnimationTextMeshProSkips;
  Ref<Node> rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation;
  bool rewardToDisappeareFromDialog = false;

  const shell::DialogIDs id;
  Static<bool>& shown;
  Shared<RewardableItem> item;
  bool collecting = false;
};

/// For a gift, such as a notification's.
class RewardDialog final : public RewardCollector {
 public:
  static void Describe(Type<RewardDialog>& type);
  static inline Static<bool> isEnabled;

  RewardDialog() : RewardCollector(shell::DialogIDs::RewardDialog, isEnabled) {}
  void CloseDialog() override;
};

/// For the wheel's prize. It leads back to the battle pass, the menu or the wheel.
class DailyorSpinRewardDialog final : public RewardCollector {
 public:
  static void Describe(Type<DailyorSpinRewardDialog>& type);
  static inline Static<bool> isEnabled;

  DailyorSpinRewardDialog() : RewardCollector(shell::DialogIDs::SpinCollectRewardDialog, isEnabled) {}
  void CloseDialog() override;
};

}  // namespace meta
