// What an offer's card shows of its contents. The `CoinsShopCard` beside it does the selling.
#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"

namespace platform {
class Text;
}

namespace meta {

/// Shows one of three layouts, by the offer's id, each time it is enabled.
class OfferCard : public Component {
 public:
  static void Describe(Type<OfferCard>& type);

  void SetCard();
  void SetRewards();

 protected:
  virtual void Fill() = 0;
  /// 1, 2 or 3; 0 for none.
  virtual int RewardLayout() const;

  Shared<SpecialOfferItem> purchasableItem;

 private:
  void OnEnable() override { SetCard(); }

  Ref<Node> rewards_v1, rewards_v2, rewards_v3;
  Ref<Text> rewardText1, rewardText2_money, rewardText2_hints, rewardText2_skips, rewardText3;
};

/// With a badge for the discount.
class SpecialOfferShopCardPatch final : public OfferCard {
 public:
  static void Describe(Type<SpecialOfferShopCardPatch>& type);

 private:
  void Fill() override;
  int RewardLayout() const override;

  Ref<Node> badge_50pct, badge_70pct;
};

/// With its price and a crossed-out one; shown only while the starter pack runs.
class StarterPackOfferCard final : public OfferCard {
 public:
  static void Describe(Type<StarterPackOfferCard>& type);

 private:
  void Fill() override;

  Ref<Text> priceText, oldPriceText;
};

}  // namespace meta
