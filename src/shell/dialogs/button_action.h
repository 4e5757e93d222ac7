#pragma once

#include "game.h"
#include "shell/dialogs/dialog_ids.h"

namespace shell {

/// What a click on the `Button` beside it does without any code: a sound, then dialogs closed, then dialogs opened.
class ButtonAction final : public Component {
 public:
  /// All but `NoSound` play the sound of their name; the first five that of "Button" and their name.
  enum class ButtonType {
    Regular,
    Positive,
    Negative,
    Locked,
    Arrow,
    NoSound,
    Click_Enter,
    Click_Exit,
    Click_Page_Turn,
    Click_Settings_Exit,
    Coin_Click,
    Fish_Click,
    Gameplay_Shop_Enter,
    Menu_Coins_Click,
    Menu_Fish_Click,
    Menu_Mouse_Click,
    Mouse_Click,
    Play_Click,
    Purchase_Coins,
    Purchase_Fish,
    Purchase_Mice,
    Settings_Click_Enter,
    Settings_Main_Click,
  };
  /// What is shown again when the shop closes.
  enum class ShopOpenedFrom { MainMenu, GamePlay, LastOpenedDialog, TimeSUp };

  static void Describe(Type<ButtonAction>& type);
  void ButtonClicked();
  void PlayButtonSound() const;

  List<DialogIDs> openDialogs, closeDialogs;
  bool opensShop = false;
  ShopOpenedFrom shopOpenedFrom = ShopOpenedFrom::MainMenu;
  ButtonType buttonType = ButtonType::Regular;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shell
