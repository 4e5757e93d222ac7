#pragma once

#include "game.h"
#include "shell/dialogs/button_action.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class UiRect;
struct Material;
}  // namespace platform

namespace shell {

/// The hub through which every screen and dialog is shown and closed. It knows which are open, shields the room behind
/// them, runs a level's intro, and keeps the HUD clear of notches.
class UIManager final : public Component {
 public:
  static void Describe(Type<UIManager>& type);
  static inline Ref<UIManager> instance;

  /// Each `DialogInstance` answers to its own id. The hub's bookkeeping comes before any other listener.
  Event<DialogIDs> showDialog, closeDialog;

  bool IsOpen(DialogIDs id) const { return openedDialogs.Contains(id); }
  bool IsOnlyOpen(DialogIDs id) const { return openedDialogs.Count() == 1 && IsOpen(id); }
  bool IsGameplayActive() const { return IsOpen(DialogIDs::GamePlayMenu); }
  bool IsGameplayOnlyActive() const { return IsOnlyOpen(DialogIDs::GamePlayMenu); }
  bool IsMainMenuOnlyActive() const { return IsOnlyOpen(DialogIDs::MainMenu); }
  bool IsTutorialIntroDialogActive() const { return IsOpen(DialogIDs::TutorialDialog); }
  bool IsSpinTheWheelDialogActive() const { return IsOpen(DialogIDs::SpinTheWheelDialog); }
  bool isFirstTimeUser() const { return firstTimeUser; }

  /// The room takes no touches until every dialog that asked for this has let go.
  void BlockGameplay(DialogIDs dialogId);
  void UnblockGameplay(DialogIDs dialogId);
  /// Lowers the blocker whoever holds it up.
  void UnblockGameplay();

  void ShopIsOpening(ButtonAction::ShopOpenedFrom from);
  /// Closes every page of the shop, and shows what it was opened from.
  void CloseShop();

  /// Shows the cinematic as soon as the level has loaded, and the HUD `delay` seconds from now.
  void ContinueOnboardingPlayLvlIntro(float delay);
  void CutIntroGoToLevel();
  /// Ends the intro of the very first run.
  void CloseIntro();

  void FixNotches();

  /// Requested and not closed since, in order of showing, whether or not a dialog answered.
  List<DialogIDs> openedDialogs;
  DialogIDs lastOpenedDialog{}, lastClosedDialog{};
  ButtonAction::ShopOpenedFrom shopOpenedFrom = ButtonAction::ShopOpenedFrom::MainMenu;
  /// This is the game's first run on the device.
  bool firstTimeUser = true;
  Shared<Material> grayscaleMatBattlePass;

 private:
  void Awake() override;
  void Update() override;
  void DialogShown(DialogIDs id);
  void DialogClosed(DialogIDs id);
  void ReadFirstRunFlags();
  DialogIDs DialogBeforeShop() const;
  Routine CharacterIntro();
  Routine ReturnToGameplay(float delay);
  void StopIntro();

  bool testIntro = false;  // treats every run as the first
  Ref<Node> gameplayBlocker, introObject, IntroCanvas;
  Ref<UiRect> middlePanel, mainPanelAssetBar, middlePanelBlock;
  Ref<UiRect> playModePanel;  // reaches out of an inset panel to the screen's edges again

  List<DialogIDs> blockGameplayDialogs;
  DialogIDs tempLastDialog = DialogIDs::MainMenu;
  RoutineHandle characterIntro, gameplayReturn;
  Vec2 lastResolution{0};
  Rect lastSafeArea{};
  int lastOrientation = 0;
};

/// These raise the hub's two events, in a scene that has a hub.
void ShowDialog(DialogIDs id);
void CloseDialog(DialogIDs id);

}  // namespace shell
