// The cards of the shop's pages. Each shows one item and buys it when the button on or in it is clicked.
#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"
#include "services/ads/ad_placement_settings.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Text;
}
namespace shell {
class ScriptableText;
}

namespace meta {

class ShopCard : public Component {
 public:
  static void Describe(Type<ShopCard>& type);

  /// Fills it from its item, which may hide it.
  void SetCard();
  void CardClicked();
  void EnableVideoButton(bool enable);
  void EnableDivider(bool enable);

  Shared<PurchasableItem> purchasableItem;

 protected:
  using Location = services::AdPlacementSettings::Location;

  explicit ShopCard(Location placement) : placement(placement) {}
  void Awake() override;
  virtual void Fill() = 0;
  virtual void Buy() = 0;

  bool IsForVideo() const { return purchasableItem->purchaseType == PurchasableItem::PurchaseType::ForVideo; }
  /// Whether a video is ready; if not, one is requested.
  bool PrepareVideo() const;
  /// Shows whether a video is ready, and from now on keeps that up to date.
  void WatchForVideo();
  void Hide() { node().SetActive(false); }

  Ref<Text> rewardText, priceText;
  Ref<Node> videoParts;
  const Location placement;

 private:
  void Update() override;
  void OnBackground(bool inBackground) override;
  void AwaitNextPoll();

  Shared<SpecialOfferItem> offerItem;  // how content gives a `purchasableItem` that is an offer
  Ref<Node> ActiveVideoButton, InactiveVideoButton, divider;
  float t_offset_available = 10, t_offset_not_available = 1;  // seconds between polls

  bool rewardedVideoCard = false;
  float time = 0;  // of the next poll
};

/// Coins for money or a video; or an offer, for as long as that runs.
class CoinsShopCard final : public ShopCard {
 public:
  static void Describe(Type<CoinsShopCard>& type);
  CoinsShopCard() : ShopCard(Location::ShopItemCoins) {}

 private:
  void Awake() override;
  void Fill() override;
  void Buy() override;
  void SpecialOfferActivated(bool activated, Shared<PurchasableItem> item);
  bool HideIfOfferIsOver();
  void ShowRibbon();

  List<Ref<Node>> ribbons;
  Ref<Node> specialOfferParts, rewardsHolder;
};

/// Hints or skips, for coins or a video. A player who lacks the coins is sent to buy some.
class SupplyShopCard : public ShopCard {
 public:
  static void Describe(Type<SupplyShopCard>& type);

 protected:
  SupplyShopCard(Location placement, shell::DialogIDs page) : ShopCard(placement), page(page) {}
  void Fill() override;
  void Buy() override;
  /// False leaves the rest of the card unfilled.
  virtual bool SetUpVideo() = 0;

 private:
  Shared<shell::ScriptableText> cardTitle;
  Ref<Text> cardNameText;
  Ref<Node> coinsParts;
  bool isBook = false;

  const shell::DialogIDs page;
};

class HintsShopCard final : public SupplyShopCard {
 public:
  static void Describe(Type<HintsShopCard>& type);
  HintsShopCard() : SupplyShopCard(Location::ShopItemHints, shell::DialogIDs::HintsShopDialog) {}

 private:
  bool SetUpVideo() override;
};

/// It looks for a video only when it is filled.
class SkipsShopCard final : public SupplyShopCard {
 public:
  static void Describe(Type<SkipsShopCard>& type);
  SkipsShopCard() : SupplyShopCard(Location::ShopItemSkips, shell::DialogIDs::SkipsShopDialog) {}

 private:
  void Buy() override;
  bool SetUpVideo() override;
};

}  // namespace meta
