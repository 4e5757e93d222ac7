/*
 * Builds a page of six shop cards under a SortChildShopItems and, after a few ticks, reads back
 * which are found, in what order and with which dividers. The header is in no list yet keeps the
 * lead, "D" finds the card d, and "nowhere", which has no card, leaves no gap.
 */
#include "meta/shop/shop_sorters.h"

#include "meta/shop/shop_cards.h"
#include "support/scene_test.h"

namespace meta {
namespace {

using ShopSortersTest = SceneTest;

std::string Card(std::string_view id, bool enabled = true) {
  return fmt::format(R"({{"UiRect": "10x10", "Button": {{}}, "Text": {{}}, "children": [{{"name": "Line"}}],
    "CoinsShopCard": {{"purchasableItem": {{"remoteConfigId": "{}", "amount": 1, "enabled": {}}},
                       "priceText": ".", "rewardText": ".", "divider": "Line"}}}})",
                     id, enabled);
}

TEST_F(ShopSortersTest, ListedCardsLeadUnlistedOnesFollowAndDisabledOnesGo) {
  const auto page = Build(fmt::format(
      R"({{"SortChildShopItems": {{"shopItemSort": {{"Order": ["off", "D", "nowhere", "a"]}}}}, "children": [{}]}})",
      Card("header") + "," + Card("a") + "," + Card("b") + "," + Card("off", false) + "," + Card("c") + "," +
          Card("d")));
  RunTicks(3);

  std::string shown;
  for (const auto& card : page->GetAllInChildren<ShopCard>()) {
    // A bar stands for an active divider, so the last shown card, c, must have none.
    shown += card->purchasableItem->remoteConfigId + (card->node().Child(0)->IsActive() ? "|" : "");
  }
  EXPECT_EQ(shown, "header|d|a|b|c");
  EXPECT_EQ(page->Child(5)->Get<ShopCard>()->purchasableItem->remoteConfigId, "off");
}

}  // namespace
}  // namespace meta
