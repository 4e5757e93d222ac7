#pragma once

#include "meta/offers/special_offer_controller.h"

namespace platform {
class Text;
}

namespace meta {

/// Shows the pack that was just bought and credits it, once, when it is collected. Then play goes on from where the
/// pack was bought.
class SpecialOfferPurchaseSuccessfulDialog final : public Component {
 public:
  static void Describe(Type<SpecialOfferPurchaseSuccessfulDialog>& type);

  void CollectReward();
  void CloseDialog() { CollectReward(); }
  void FinishedRewardAnimation();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// In the order of `parts`.
  List<Ref<Node>> Flights() const;
  void LayOutRewards();
  Routine PayAndLeave(float pause);

  Ref<Node> multirewardsHolder, moneyrewardsHolder;
  Ref<Node> balancesHolder;  // child 0 shows the coins
  Ref<Node> continueButton;
  Ref<Node> rewardAnimation, rewardAnimationHints, rewardAnimationSkips, rewardAnimationOnlyCash;
  Ref<Text> rewardAnimationTextMeshPro, rewardAnimationTextMeshProHints, rewardAnimationTextMeshProSkips,
      rewardAnimationTextMeshProOnlyCash;
  Ref<Node> rewardAnimationClickBlocker, dialogDesignToFadeOnRewardAnimation;
  bool rewardToDisappeareFromDialog = false;
  List<Ref<Node>> parts;  // coins, hints, skips, and the coins of the one-reward layout
  List<Ref<Text>> rewardTexts;

  Shared<SpecialOfferItem> pack;  // until it is credited
  bool fromLevelDone = false, fromMainMenu = false, fromShop = false;
  bool collecting = false;
};

}  // namespace meta
