#pragma once

#include "meta/economy/purchasable_item.h"

namespace meta {

/// Shows one balance of the wallet in its node's text, counting toward each new value.
class TrackInventoryBalance final : public Component {
 public:
  static void Describe(Type<TrackInventoryBalance>& type);

  bool trackInstant = false;  // no counting
  float refreshTime = 0.01f;  // the least time between two steps
  std::string prefix, sufix;
  PurchasableItem::ItemType itemType = PurchasableItem::ItemType::Coins;
  bool refreshOnEnable = true;

 private:
  static constexpr int kNothingShown = -1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Refresh();
  void Show(int value);

  int balance = kNothingShown, newBalance = kNothingShown;
  float timeOfLastRefresh = 0;
  bool animateBalance = false;
};

}  // namespace meta
