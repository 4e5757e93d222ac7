// The dialogs that sell the two paid packs.
#pragma once

#include "meta/offers/special_offer_controller.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Text;
}

namespace meta {

/// Counts its showing, sells its pack while that is active, and closes by where it was opened from.
class PackOfferDialog : public Component {
 public:
  static void Describe(Type<PackOfferDialog>& type);

  void BuyButton();
  void EscapeButton() { CloseSpecialOfferDialog(); }
  /// Declining may bring up the backup offer.
  void CloseSpecialOfferDialog();

 protected:
  explicit PackOfferDialog(bool isStarter) : isStarter(isStarter) {}
  void OnEnable() override;
  static void Buy(const Shared<SpecialOfferItem>& item);

 private:
  void Awake() override;

  bool isStarter;
};

class SpecialOfferDialog final : public PackOfferDialog {
 public:
  static void Describe(Type<SpecialOfferDialog>& type);
  SpecialOfferDialog() : PackOfferDialog(false) {}

 private:
  void OnEnable() override;

  Ref<Text> oldPriceText, newPriceText, rewardText_money;
};

class SpecialOfferStarterPackDialog final : public PackOfferDialog {
 public:
  static void Describe(Type<SpecialOfferStarterPackDialog>& type);
  SpecialOfferStarterPackDialog() : PackOfferDialog(true) {}

  void Offer1_BuyButtonClicked() { Buy(SpecialOfferController::instance->starter_offer_1); }
  void Offer2_BuyButtonClicked() { Buy(SpecialOfferController::instance->starter_offer_2); }
  void Offer3_BuyButtonClicked() { Buy(SpecialOfferController::instance->starter_offer_3); }
};

/// Writes a pack's price and amounts on its card whenever that is shown. An amount of 0 hides the label's parent.
class PackLabels final : public Component {
 public:
  static void Describe(Type<PackLabels>& type);

 private:
  void OnEnable() override;

  Shared<SpecialOfferItem> item;
  Ref<Text> price, coins, hints, skips;
};

/// The way on from an offer that was declined after a level: an interstitial, except in the first levels, then the
/// next.
void LeaveDeclinedOffer();

}  // namespace meta
