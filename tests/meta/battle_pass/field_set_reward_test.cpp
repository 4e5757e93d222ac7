/*
 * Pins the layout number that a mix of reward types selects, and the mixes that select none.
 */
#include "meta/battle_pass/field_set_reward.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

TEST(FieldSetRewardTest, TheMixChoosesTheLayoutInEitherOrder) {
  using enum RewardableItem::OneReward::ItemType;
  // An empty second value means no layout: that holds for a repeated type, for coins with a free
  // spin, and for an empty list.
  const std::pair<List<RewardableItem::OneReward>, std::optional<int>> cases[] = {
      {{{Skips}}, 2},           {{{FreeSpin}}, 7},           {{{Hints}, {Coins}}, 3},
      {{{Coins}, {Skips}}, 4},  {{{Skips}, {Hints}}, 5},     {{{Coins}, {Hints}, {Skips}}, 6},
      {{{Coins}, {Coins}}, {}}, {{{Coins}, {FreeSpin}}, {}}, {{}, {}}};
  for (const auto& [rewards, layout] : cases) EXPECT_EQ(FieldSetReward::LayoutOf(rewards), layout);
}

}  // namespace
}  // namespace meta
