#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"

namespace meta {

// PENDING: the store.
class MyIAPManager : public Component {
 public:
  static void Describe(Type<MyIAPManager>& type);
  static inline Ref<MyIAPManager> instance;

  void StartInAppPurchase(Shared<PurchasableItem>) {}
  /// What the item holds is in the wallet, so its open transaction, if it has one, can be closed.
  void PurchaseCredited(const PurchasableItem&) {}

  bool purchaseInProgress = false;

 private:
  void Awake() override { instance = this; }
};

}  // namespace meta
