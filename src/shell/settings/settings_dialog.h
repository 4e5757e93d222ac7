#pragma once

#include "game.h"
#include "shell/dialogs/interrupted_hint.h"

namespace platform {
class Text;
}

namespace shell {

/// Pauses a level. While a pack is on offer it has a second layout, which sells it.
class SettingsDialog final : public Component {
 public:
  static void Describe(Type<SettingsDialog>& type);

  void ToggleSound();
  void ToggleMusic();
  void HomeButtonClicked();
  void Settings_Button_Clicked();
  /// What every offer's button does.
  void BuyShownOffer();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowSwitches();
  void CheckOffers();
  /// One of the four, or none.
  void ShowOffer(Ref<Node> offer);
  void ShowStandardPrices();

  Ref<Node> soundOn, soundOff, musicOn, musicOff;
  Ref<Node> soundOn_spoff, soundOff_spoff, musicOn_spoff, musicOff_spoff;  // in the offer's layout
  Ref<Node> Special_Offer_Design, Default_Design;
  Ref<Node> special_offer_1, special_offer_2, special_offer_3, special_offer_standard;
  Ref<Text> oldPriceText, newPriceText;

  InterruptedHint hint;
};

}  // namespace shell
