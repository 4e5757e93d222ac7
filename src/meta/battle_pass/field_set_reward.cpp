/*
 * Draws one track's rewards by turning on the layout that fits their mix, writing the amounts and
 * greying the images. SetBattlePassFieldReward stores the rewards and level, and redraws in the
 * state held from before, so the cell follows it with RefreshRewards and the right state.
 */
#include "meta/battle_pass/field_set_reward.h"

#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {
namespace {

using OneReward = RewardableItem::OneReward;
using enum OneReward::ItemType;

constexpr int kLayouts = 8;
constexpr int kThreeRewardsLayout = 6, kFreeSpinLayout = 7;

void WriteAll(const List<Ref<Text>>& labels, const std::string& text) {
  for (const Ref<Text>& label : labels) label->text = text;
}

}  // namespace

REGISTER(FieldSetReward) {
  FIELDS(rewardObjects, rewardAmountsCoins, rewardAmountsHints, rewardAmountsSkips, rewardAmountsFreeSpin);
  OPERATIONS(Unlock);
  type.Require("it needs eight layouts",
               [](const FieldSetReward& self) { return self.rewardObjects.Count() == kLayouts; });
}

// A lone reward other than a spin uses its type's number as the index, so that numbering has to
// match the order of the layouts. Three rewards take layout 6 whatever their types. Two of the
// same type, or a pair with a spin, have no layout.
std::optional<int> FieldSetReward::LayoutOf(const List<OneReward>& rewards) {
  const auto has = [&](auto type) { return rewards.Any([&](const OneReward& one) { return one.itemType == type; }); };
  if (rewards.Count() == 1) return has(FreeSpin) ? kFreeSpinLayout : static_cast<int>(rewards[0].itemType);
  if (rewards.Count() == 3) return kThreeRewardsLayout;
  if (rewards.Count() != 2) return std::nullopt;
  if (has(Coins) && has(Hints)) return 3;
  if (has(Coins) && has(Skips)) return 4;
  if (has(Hints) && has(Skips)) return 5;
  return std::nullopt;
}

void FieldSetReward::SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool isVip) {
  rewards = isVip ? group.vipRewards : group.freeRewards;
  rewardLevel = level;
  RefreshRewards(rewardState);
}

void FieldSetReward::RefreshRewards(RewardState state) {
  if (state != RewardState::ToBeUnlockedNow || rewardState != RewardState::Unlocked) rewardState = state;
  node().SetActive(!rewards.empty());
  const auto layout = LayoutOf(rewards);
  // An empty optional equals no index, so a mix without a layout turns all eight off before the
  // return below.
  for (int i = 0; i < kLayouts; ++i) rewardObjects[i]->SetActive(i == layout);
  if (!layout) return;
  for (const OneReward& reward : rewards) ShowAmount(reward);
  SetImages(*rewardObjects[*layout]);
}

void FieldSetReward::ShowAmount(const OneReward& reward) const {
  const bool doubled = Prefs::Has(fmt::format("BattlePassDoubleFreeCollected{}", rewardLevel));
  // Widened before doubling, so 1,500,000,000 becomes 3,000,000,000 instead of overflowing an int.
  const int64_t amount = int64_t{reward.amount} * (doubled ? 2 : 1);
  switch (reward.itemType) {
    case Coins:
      return WriteAll(rewardAmountsCoins, std::to_string(amount));
    case Hints:
      return WriteAll(rewardAmountsHints, fmt::format("x{}", amount));
    case Skips:
      return WriteAll(rewardAmountsSkips, fmt::format("x{}", amount));
    case FreeSpin:
      // A spin's count is shown as it stands, even after a doubled claim.
      return WriteAll(rewardAmountsFreeSpin, fmt::format("x{}", reward.amount));
  }
}

void FieldSetReward::SetImages(const Node& layout) const {
  const Shared<Material> material = IsRewardGray() ? shell::UIManager::instance->grayscaleMatBattlePass : nullptr;
  // Covers inactive images too, so that parts switched on later already have the right material.
  for (const Ref<Image>& image : layout.GetAllInChildren<Image>(Search::IncludeInactive)) image->material = material;
}

}  // namespace meta
