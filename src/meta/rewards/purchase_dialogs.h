// What the player is told when the store has answered.
#pragma once

#include "game.h"
#include "meta/economy/purchasable_item.h"

namespace platform {
class Text;
}

namespace meta {

/// Shows a coin pack that was paid for, and adds its coins once it has closed, in whatever way.
class PurchaseRewardDialog final : public Component {
 public:
  static void Describe(Type<PurchaseRewardDialog>& type);
  void CollectButton();

 private:
  void OnEnable() override { SetUpReward(); }
  void OnDisable() override;
  void SetUpReward();

  Ref<Text> rewardAmountText;
  Ref<Node> packPictures;  // one child for each pack, named by its remoteConfigId; the first stands for any other

  Shared<PurchasableItem> pack;
};

/// Says that a purchase did not go through.
class PurchaseFailedDialog final : public Component {
 public:
  static void Describe(Type<PurchaseFailedDialog>& type);

 private:
  void OnDisable() override;
};

}  // namespace meta
