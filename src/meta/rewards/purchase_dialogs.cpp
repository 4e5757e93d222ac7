/*
 * Shows the outcome of a purchase and settles it as the dialog goes away. Enabling the reward
 * dialog takes the bought pack from a shared static; disabling it adds the coins, tells the store
 * and raises the inventory event, so the button has nothing to do but close the dialog. Both
 * dialogs end by clearing a blur left over the room.
 */
#include "meta/rewards/purchase_dialogs.h"

#include "meta/economy/economy_manager.h"
#include "meta/store/my_iap_manager.h"
#include "platform/text/text.h"
#include "room/constants.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/visuals/blur_renderer.h"

namespace meta {
namespace {

constexpr auto kPurchaseDialog = shell::DialogIDs::SuccessfulPurchaseDialog;

/// These dialogs leave the blur to the screen below them, but a late answer can also find the player in the room.
void ClearBlurOverRoom() {
  const auto blur = toolkit::BlurRenderer::instance;
  if (blur && shell::UIManager::instance->IsGameplayOnlyActive()) blur->HideBlur();
}

}  // namespace

REGISTER(PurchaseRewardDialog) {
  FIELDS(rewardAmountText, packPictures);
  OPERATIONS(CollectButton);
}

void PurchaseRewardDialog::SetUpReward() {
  pack = *room::Constants::purchasableItemStatic;
  if (!pack) return shell::CloseDialog(kPurchaseDialog);
  rewardAmountText->text = std::to_string(pack->amount);
  if (!packPictures) return;
  const List<Ref<Node>> pictures = packPictures->Children();
  // Decides between an exact match and the fallback: with children a, b and c, a pack called d
  // leaves `named` false, and a alone is shown.
  const bool named = pictures.Any([&](const Ref<Node>& picture) { return picture->name == pack->remoteConfigId; });
  for (const Ref<Node>& picture : pictures) {
    picture->SetActive(named ? picture->name == pack->remoteConfigId : picture == pictures.front());
  }
}

void PurchaseRewardDialog::CollectButton() {
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
  shell::CloseDialog(kPurchaseDialog);
}

void PurchaseRewardDialog::OnDisable() {
  if (!pack || IsQuitting()) return;  // the store delivers it again at the next start
  // The coins go in before `PurchaseCredited`, so the store hears of the credit after it has
  // happened.
  EconomyManager::instance->inventory->AddCoins(pack->amount);
  if (MyIAPManager::instance) MyIAPManager::instance->PurchaseCredited(*pack);
  EconomyManager::refreshInventory->Raise();
  ClearBlurOverRoom();
}

REGISTER(PurchaseFailedDialog) {}

void PurchaseFailedDialog::OnDisable() {
  if (!IsQuitting()) ClearBlurOverRoom();
}

}  // namespace meta
