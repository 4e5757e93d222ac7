#pragma once

#include "game.h"
#include "platform/ui/button.h"
#include "shell/screens/help_dialog.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace shell {

/// The HUD around a level. Until the tutorial is over, it applies the stored tutorial variant each time it is shown.
class GameplayScreen final : public Component {
 public:
  /// Stored as its value plus 1.
  enum class TutorialTypeToChoose { TypeA, TypeB, DefaultWithButton, NoTutorial };

  static void Describe(Type<GameplayScreen>& type);
  static inline Ref<GameplayScreen> instance;
  /// Left by a mini-game that opened before there was a HUD.
  static inline Static<bool> isKeypadNext, skipOnEnable;

  // The help panel's layout.
  void MiniGameOpen(bool isKeypadHint);
  void MiniGameClose(bool isKeypad);

  /// An offer has a button only while its dialog has been shown less often than it was activated.
  void ActivateSpecialOfferButton(bool active);
  void ActivateSpecialOfferButtonStarterPack(bool active);

  // The tutorial's variants.

  void AfterTutorialDialog();
  /// A number that is no variant does nothing.
  void TutorialTypeIndex(int number);
  void TutorialTypeIndex(TutorialTypeToChoose variant);
  void TutorialTypeButtonClicked(int number);
  void TutorialReset();
  void EnableTutorialButtonClicked();
  void DisableTutorialButtonClicked();

  // For the screen's data.

  void SpecialOfferButtonClicked();
  void LevelButtonClicked();
  void LogGameplayShopIconClick();
  void LevelTextLocalized();
  void VideoWatchedForSkip();

  Ref<Node> helpButton, settingsButton, coinBalanceButton;
  Ref<Button> exitZoomZoneButton;
  Ref<HelpDialog> helpDialog;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackground(bool inBackground) override;
  Routine FadeIn();
  Routine LogLevelStarted();

  void BeginTutorial();
  void ApplyStoredVariant();
  void ApplyGuidedVariant(bool variantA);
  void ApplyVariantWithSwitch(bool alreadyChosen);
  void ApplyNoTutorial();
  void CheckTutorial();
  void ShowTutorialSwitch(bool tutorialOn);
  void ShowTestButtons(Ref<Node> holder);

  Ref<Node> blockGameplayButtons;  // shields the room under the buttons
  Ref<CanvasGroup> gameplayCanvasGroup;
  Ref<Node> enableDisableTutorialButtonHolder, enableTutorialButton, disableTutorialButton;
  Ref<Node> TutorialABCDButtonsHolder, ResetTutorialButtonsHolder;
  Ref<Node> specialOfferButton, specialOfferButtonBlocker;
  Ref<Node> specialOfferStarterButton, specialOfferStarterButtonBlocker;
  Ref<Text> LevelText;
  bool callPause = false;  // the screen has started, and hears the app come back
};

}  // namespace shell
