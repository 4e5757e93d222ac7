// These sit on the node whose children are a page's cards, and put them in order each time the page is shown.
#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"

namespace meta {

class ShopCard;

/// Fills the cards, orders them as a record says, and hides those whose item is disabled.
class SortChildShopItems final : public Component {
 public:
  static void Describe(Type<SortChildShopItems>& type);

  void RefreshCards();
  Routine SortChildren();

  Shared<ShopItemSort> shopItemSort;
  int startChild = 1;  // the children before it stay as they are
  PurchasableItem::ItemType childType = PurchasableItem::ItemType::Coins;

 private:
  void OnEnable() override;
  List<Ref<ShopCard>> CardsFrom(int first) const;
  void Reorder();
  void SetDividers();
};

/// The simple sorters, whose order is built in and lasts for the launch.
class BuiltInShopSort : public Component {
 public:
  static void Describe(Type<BuiltInShopSort>& type);

  void SetChildIndex();
  std::string GetCurrentOrderJson() const;
  /// A text that is refused changes nothing.
  void SetOrderJson(const std::string& json);

 protected:
  BuiltInShopSort(PurchasableItem::ItemType kind, Static<List<std::string>>& order)
      : kind(kind), trueItemsOrder(order) {}

 private:
  const PurchasableItem::ItemType kind;
  Static<List<std::string>>& trueItemsOrder;
};

class CoinsShopItemsSort final : public BuiltInShopSort {
 public:
  static void Describe(Type<CoinsShopItemsSort>& type);
  CoinsShopItemsSort();

 private:
  void OnEnable() override { SetChildIndex(); }
};

/// It waits a frame, and leaves hidden cards alone.
class HintsShopItemsSort final : public BuiltInShopSort {
 public:
  static void Describe(Type<HintsShopItemsSort>& type);
  HintsShopItemsSort();

  Routine SetChildIndexAfter1Frame();

 private:
  void OnEnable() override { StartRoutine(SetChildIndexAfter1Frame()); }
};

}  // namespace meta
