#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"
#include "meta/economy/user_inventory.h"

namespace meta {

// PENDING: earning and spending.
class EconomyManager : public Component {
 public:
  static void Describe(Type<EconomyManager>& type);
  static inline Ref<EconomyManager> instance;

  void Setup() {}
  void RefreshInventoryAfterSave() {}
  int GetBalance(PurchasableItem::ItemType) const { return 0; }

  static inline Static<Event<>> refreshInventory;
  Shared<UserInventory> inventory = MakeShared<UserInventory>();
  int numberOfHintsOnLevel = 0, numberOfSkipsOnLevel = 0, numberOfSkipsMGOnLevel = 0;

 private:
  void Awake() override { instance = this; }
};

}  // namespace meta
