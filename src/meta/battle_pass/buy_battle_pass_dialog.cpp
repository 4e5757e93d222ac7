/*
 * Sells the battle pass and goes back to the dialog it was opened from, which OpenFrom records.
 * The purchase is only started here; its result comes back through the wallet's refresh event, on
 * which the dialog checks the bought switch and closes. Back takes two steps: Update notes the key
 * going down, and the back handler closes the dialog if it finds that note.
 */
#include "meta/battle_pass/buy_battle_pass_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/store/my_iap_manager.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"

namespace meta {

using room::Constants;
using shell::DialogIDs;

REGISTER(BuyBattlePassDialog) {
  FIELDS(battlePassItem, coinsText, priceText);
  OPERATIONS(BuyButtonClicked, CloseBuyBattlePass, BackButtonDown, BackButton, CoinsLocalized);
}

void BuyBattlePassDialog::OpenFrom(DialogIDs dialog) {
  shell::ShowDialog(DialogIDs::BuyBattlePassDialog);
  Constants::purchaseBattlePassOpenedFrom = dialog;
}

void BuyBattlePassDialog::Awake() {
  shell::ListenToBackKey(this, [this] { BackButton(); });
}

void BuyBattlePassDialog::OnEnable() {
  // Forgets a key press left over from an earlier showing.
  didStartEscape = false;
  EconomyManager::refreshInventory->Add(this, &BuyBattlePassDialog::RefreshDialog);
  CoinsLocalized();
}

void BuyBattlePassDialog::OnDisable() { EconomyManager::refreshInventory->Remove(this); }

void BuyBattlePassDialog::Update() {
  if (Input::KeyDown(Key::Back)) BackButtonDown();
}

void BuyBattlePassDialog::CoinsLocalized() {
  coinsText->text = std::to_string(battlePassItem->amount);
  priceText->text = battlePassItem->priceText;
}

void BuyBattlePassDialog::BuyButtonClicked() { MyIAPManager::instance->StartInAppPurchase(battlePassItem); }

void BuyBattlePassDialog::RefreshDialog() {
  // The event follows any change of the wallet, so the switch decides whether this one was the
  // pass.
  if (*Constants::battlePassBought) CloseBuyBattlePass();
}

void BuyBattlePassDialog::CloseBuyBattlePass() {
  shell::CloseDialog(DialogIDs::BuyBattlePassDialog);
  shell::ShowDialog(*Constants::purchaseBattlePassOpenedFrom);
}

void BuyBattlePassDialog::BackButtonDown() {
  if (shell::UIManager::instance->IsOpen(DialogIDs::BuyBattlePassDialog)) didStartEscape = true;
}

void BuyBattlePassDialog::BackButton() {
  // Taking the note away as it is read lets one press close the dialog once.
  if (std::exchange(didStartEscape, false)) CloseBuyBattlePass();
}

}  // namespace meta
