#pragma once

#include "meta/battle_pass/field_set_reward.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class CanvasGroup;
class Image;
class UiRect;
}  // namespace platform

namespace meta {

/// A level's cell: a VIP reward on top and a free one below, which finishing or skipping the level unlocks.
class BattlePassField final : public Component {
 public:
  /// A state's number is the index of its look.
  enum class FreeState { NotDone = 0, Claimed = 2, Claimable = 3, Spin = 4, ClaimableOrDoubled = 5 };
  enum class VipState { NotDone = 0, Claimed = 2, Claimable = 3, NotBought = 5, Spin = 6 };

  static void Describe(Type<BattlePassField>& type);

  /// Begins a showing of the cell. A cell past the end of a short reward table has nothing to claim.
  void SetBattlePassField(const BattlePassRewards::GroupOfRewards& group, int level, bool inTable = true);
  /// Works everything out anew from the levels' states, the stored claims and the switches.
  void RefreshButtonStates();

  /// A reset of progress forgets the claims, but the wallet of an older save still holds what they paid. So a reset
  /// keeps a list of them aside, which a load puts back: a saved wallet is never paid a second time.
  /// The claims so far, those set aside included.
  static List<std::string> Claims();
  static void SetClaimsAside(const List<std::string>& claims);
  static void RestoreClaimsSetAside();

  void TopRewardsButton();
  void BottomRewardsButton();
  void FreeDoubleRewardButtonClicked();

  // The unlocking, in the level-complete dialog.

  void AnimateProgressToThis();
  /// Uncovers the rewards for the rest of this showing.
  void UnlockRewards();
  void AnimationFinished();

  Ref<Node> lockedPosition;  // where the marker of the newest level stands

 private:
  void OnEnable() override;
  shell::DialogIDs Dialog() const;
  std::string Key(std::string_view prefix) const { return fmt::format("{}{}", prefix, levelId); }

  void ShowUnlocking();
  FreeState CurrentFreeState() const;
  VipState CurrentVipState() const;
  void SetFreeState(FreeState state);
  void SetVipState(VipState state);
  void SetLevelCompletedState(bool done);
  void SetGlow(float fill);
  void SetCovered(bool covered);
  void RefreshWidgets(FieldSetReward::RewardState state);

  void Collect(bool premium);
  void Spin(bool premium);
  void BlowKiss();
  Routine Unlock();

  Ref<Text> levelText;
  List<Ref<Node>> vipButtonStates, freeButtonStates;
  Ref<Node> lockedBadge, completedBadge;
  Ref<Node> goldenActiveObject, goldenInactiveObject, silverActiveObject, silverInactiveObject;
  Ref<Image> fullGlowImage;
  List<Ref<UiRect>> covers;
  List<Ref<CanvasGroup>> claimGroups;
  Ref<FieldSetReward> fieldSetRewardVip, fieldSetRewardFree;
  Ref<Node> GrannySpine;
  bool isLevelDoneField = true;  // otherwise it is the overview's

  int levelId = 0;
  // Of the first reward; an empty list counts as coins.
  RewardableItem::OneReward::ItemType fieldTypeVip{}, fieldTypeFree{};
  bool inTable = true;
  VipState vipState = VipState::NotDone;
  FreeState freeState = FreeState::NotDone;
  bool revealed = false;
  bool animateWhenEnabled = false;
};

}  // namespace meta
