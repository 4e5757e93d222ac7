/*
 * Runs the pause dialog, which has a plain design and one with a special offer. CheckOffers picks
 * the design and the offer on opening, after a purchase attempt and when an offer ends.
 * BuyShownOffer relies on its work, as it finds what to buy by which offer node is active. A hint
 * in progress is noted on opening and resumed on closing.
 */
#include "shell/settings/settings_dialog.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/store/my_iap_manager.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "room/levels/level_order.h"
#include "shell/audio/sound_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/settings/main_settings_dialog.h"
#include "shell/settings/switch_looks.h"

namespace shell {
namespace {

using meta::SpecialOfferController;

// The index, 0 to 2, of the starter design to show next; being stored, the turn carries on over
// restarts.
constexpr const char* kNextStarterOffer = "pause_screen_starter_pack_counter";
constexpr int kComparedProduct = 3;  // its price is the one crossed out

void ClickSound() { SoundManager::instance->PlaySound(SoundItem::ButtonRegular); }

}  // namespace

REGISTER(SettingsDialog) {
  FIELDS(soundOn, soundOff, musicOn, musicOff, soundOn_spoff, soundOff_spoff, musicOn_spoff, musicOff_spoff,
         Special_Offer_Design, Default_Design, special_offer_1, special_offer_2, special_offer_3,
         special_offer_standard, oldPriceText, newPriceText);
  OPERATIONS(ToggleSound, ToggleMusic, HomeButtonClicked, Settings_Button_Clicked);
  for (const char* name : {"Special_Offer_Button_1_Clicked", "Special_Offer_Button_2_Clicked",
                           "Special_Offer_Button_3_Clicked", "Special_Offer_Button_Standard_Pack_Clicked"}) {
    // One handler serves all four buttons, because the active node tells which offer was pressed.
    type.Operation(name, [](SettingsDialog& dialog) { dialog.BuyShownOffer(); });
  }
}

void SettingsDialog::OnEnable() {
  ShowSwitches();
  CheckOffers();
  const bool interrupted = hint.Note();
  Log("<color=yellow>PAUSE DIALOG is hint in progress : {}</color>", interrupted);
  SpecialOfferController::specialOfferActivated->Add(this, [this](bool activated, const auto&) {
    // An offer that ends while the dialog is open must leave the screen; one that starts is picked
    // up at the next opening.
    if (!activated) CheckOffers();
  });
}

void SettingsDialog::OnDisable() {
  SpecialOfferController::specialOfferActivated->Remove(this);
  hint.Resume();
}

void SettingsDialog::ToggleSound() {
  ClickSound();
  SoundManager::instance->SetSound(!*SoundManager::soundOn);
  ShowSwitches();
}

void SettingsDialog::ToggleMusic() {
  ClickSound();
  SoundManager::instance->SetMusic(!*SoundManager::musicOn);
  ShowSwitches();
}

void SettingsDialog::ShowSwitches() {
  ShowSwitch(*SoundManager::soundOn, soundOn, soundOff);
  // Both designs have switches of their own. Updating the two sets together keeps them right when
  // CheckOffers changes the design.
  ShowSwitch(*SoundManager::soundOn, soundOn_spoff, soundOff_spoff);
  ShowSwitch(*SoundManager::musicOn, musicOn, musicOff);
  ShowSwitch(*SoundManager::musicOn, musicOn_spoff, musicOff_spoff);
}

void SettingsDialog::HomeButtonClicked() { room::LevelOrder::instance->ExitNotFinishedLevel(); }

void SettingsDialog::Settings_Button_Clicked() {
  ClickSound();
  // Set before the full settings open, so that closing them leads back here and not to the main
  // menu.
  MainSettingsDialog::from_gameplay = true;
  CloseDialog(DialogIDs::SettingsDialog);
  ShowDialog(DialogIDs::MainSettings);
}

void SettingsDialog::CheckOffers() {
  const auto offers = SpecialOfferController::instance;
  if (offers->IsStarterPackActive()) {
    const List<Ref<Node>> inTurn{special_offer_1, special_offer_2, special_offer_3};
    const int next = Prefs::GetInt(kNextStarterOffer);
    ShowOffer(inTurn.HasIndex(next) ? inTurn[next] : Ref<Node>());
    // Each check moves the turn on: a stored 2 shows special_offer_3 and stores (2 + 1) % 3 = 0,
    // so special_offer_1 follows.
    if (inTurn.HasIndex(next)) Prefs::SetInt(kNextStarterOffer, (next + 1) % inTurn.Count());
  }
  // Coming second, the standard pack replaces a starter offer shown just above when both are
  // active.
  if (offers->IsStandardPackActive()) {
    ShowOffer(special_offer_standard);
    ShowStandardPrices();
  }
  ShowSwitch(offers->IsStarterPackActive() || offers->IsStandardPackActive(), Special_Offer_Design, Default_Design);
}

void SettingsDialog::ShowOffer(Ref<Node> offer) {
  // Leaves at most one offer active, which BuyShownOffer depends on; an empty reference hides all
  // four.
  for (const Ref<Node>& each : {special_offer_1, special_offer_2, special_offer_3, special_offer_standard}) {
    each->SetActive(each == offer);
  }
}

void SettingsDialog::ShowStandardPrices() {
  const auto store = meta::MyIAPManager::instance;
  // The list needs at least four products for index 3. Otherwise both price texts stay as they
  // are.
  if (!store || !store->inApps.HasIndex(kComparedProduct)) return;
  oldPriceText->text = store->GetInappPrice(store->inApps[kComparedProduct]->inAppPurchaseKey);
  newPriceText->text = store->GetInappPrice(SpecialOfferController::instance->standard_pack->inAppPurchaseKey);
}

void SettingsDialog::BuyShownOffer() {
  ClickSound();
  const auto offers = SpecialOfferController::instance;
  // Each node is paired with the item it advertises, so a new design needs a pair here and a place
  // in ShowOffer's list.
  for (const auto& [shown, item] :
       {std::pair(special_offer_1, offers->starter_offer_1), std::pair(special_offer_2, offers->starter_offer_2),
        std::pair(special_offer_3, offers->starter_offer_3),
        std::pair(special_offer_standard, offers->standard_pack)}) {
    if (shown->IsActive()) meta::EconomyManager::instance->PurchaseItem(item);
  }
  // Chooses again after the attempt: a starter pack that is still active moves on to its next
  // design, and with no active offer the plain design returns.
  CheckOffers();
}

}  // namespace shell
