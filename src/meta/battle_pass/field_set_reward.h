#pragma once

#include "meta/battle_pass/battle_pass_rewards.h"

namespace platform {
class Text;
}

namespace meta {

/// Draws one track's rewards in a cell, in the layout of their mix. They are grey unless they can be claimed.
class FieldSetReward final : public Component {
 public:
  enum class RewardState { Locked, ToBeUnlockedNow, Unlocked, Claimed };
  static void Describe(Type<FieldSetReward>& type);

  /// Which of `rewardObjects` shows these rewards, if any does.
  static std::optional<int> LayoutOf(const List<RewardableItem::OneReward>& rewards);

  void SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool isVip);
  /// `ToBeUnlockedNow` never replaces `Unlocked`.
  void RefreshRewards(RewardState state);
  void Unlock() { RefreshRewards(RewardState::Unlocked); }
  bool IsRewardGray() const { return rewardState != RewardState::Unlocked; }

 private:
  void ShowAmount(const RewardableItem::OneReward& reward) const;
  void SetImages(const Node& layout) const;

  /// Coins; hints; skips; coins and hints; coins and skips; hints and skips; all three; a free spin.
  List<Ref<Node>> rewardObjects;
  List<Ref<Text>> rewardAmountsCoins, rewardAmountsHints, rewardAmountsSkips, rewardAmountsFreeSpin;

  List<RewardableItem::OneReward> rewards;
  int rewardLevel = 0;
  RewardState rewardState = RewardState::Locked;
};

}  // namespace meta
