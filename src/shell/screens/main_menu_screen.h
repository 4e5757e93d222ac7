#pragma once

#include "game.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace shell {

/// The menu that stands over the loaded active level. Until Play has been pressed once, a hand taps on it now and then.
class MainMenuScreen final : public Component {
 public:
  static void Describe(Type<MainMenuScreen>& type);
  static inline Ref<MainMenuScreen> instance;

  /// The second half of a press on Play: the level order has already started the level.
  void PlayButtonClick();
  void TutorialTypeChosen(int number);
  void SpecialOfferStandardButtonClicked();
  void SpecialOfferStarterButtonClicked();
  /// Shows the buttons of the offers that are active.
  void RefreshSpecialOffer();
  void LogMainMenuShopIconClick();
  void LogMoreGamesClick();
  void LevelTextLocalized();
  void RefreshLevelNameLoad();
  void EnablePlayButtonHint();
  void DisablePlayButtonHint();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackground(bool inBackground) override;
  Routine CycleHand();
  Routine PlayOnceLoaded();
  Routine TapWithHand();

  bool startLevelOnceLoaded = false;  // Play was pressed while the room behind the menu loaded
  Ref<Node> animParent;
  Ref<Text> selectedLelvel;
  Ref<Button> playButton, leaderboardButton, achievementsButton;
  Ref<Node> gameplayHelpButton, gameplaySettingsButton;
  Ref<Node> hintHandPlayButton;           // its child 1 is the hand's rig
  List<Ref<Button>> specialOfferButtons;  // the standard offer's, then the starter pack's
  Ref<Node> ABCDTutHolderButtons, BattlePassButtonHolder;

  bool handIsDue = true;  // the cycle goes on where it was when the menu comes back
};

}  // namespace shell
