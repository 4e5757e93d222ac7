/*
 * Closes the banner offer from its buttons or the system back button. The back button is bound
 * only while the dialog is enabled, so a hidden dialog does not react to it.
 */
#include "services/ads/remove_banner_dialog.h"

#include "room/input/input_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"

namespace services {

using room::InputManager;

REGISTER(RemoveBannerDialog) { OPERATIONS(EscapeButton, BuyButton, CloseSpecialOfferDialog); }

void RemoveBannerDialog::OnEnable() {
  InputManager::instance->systemBackButton.Add(this, &RemoveBannerDialog::EscapeButton);
}

void RemoveBannerDialog::OnDisable() {
  // OnEnable takes the input manager for granted, but here it may already be gone, for instance
  // while everything is being torn down.
  if (InputManager::instance) InputManager::instance->systemBackButton.Remove(this);
}

void RemoveBannerDialog::EscapeButton() {
  Log("<color=yellow>SPECIAL OFFER - ESC BTN CLICKED</color>");
  CloseSpecialOfferDialog();
}

void RemoveBannerDialog::BuyButton() {
  shell::SoundManager::instance->PlaySound(shell::SoundItem::ButtonRegular);
  CloseSpecialOfferDialog();
}

void RemoveBannerDialog::CloseSpecialOfferDialog() { shell::CloseDialog(shell::DialogIDs::OfferRemoveBanner); }

}  // namespace services
