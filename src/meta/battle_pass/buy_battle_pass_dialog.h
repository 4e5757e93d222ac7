#pragma once

#include "meta/economy/purchasable_item.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Text;
}

namespace meta {

/// Sells the pass, which unlocks the VIP track of every cell.
class BuyBattlePassDialog final : public Component {
 public:
  static void Describe(Type<BuyBattlePassDialog>& type);
  /// Shows it over that dialog, to which it returns.
  static void OpenFrom(shell::DialogIDs dialog);

  void BuyButtonClicked();
  void CloseBuyBattlePass();
  /// The back key closes it only if it went down while the dialog was open.
  void BackButtonDown();
  void BackButton();
  /// Closes it once the pass is bought.
  void RefreshDialog();
  void CoinsLocalized();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Shared<PurchasableItem> battlePassItem;
  Ref<Text> coinsText, priceText;
  bool didStartEscape = false;
};

}  // namespace meta
