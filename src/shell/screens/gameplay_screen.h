#pragma once

#include "game.h"
#include "platform/ui/button.h"
#include "shell/screens/help_dialog.h"

namespace shell {

// PENDING: the gameplay HUD.
class GameplayScreen : public Component {
 public:
  static void Describe(Type<GameplayScreen>& type);
  static inline Ref<GameplayScreen> instance;

  void MiniGameOpen(bool /*isKeypadHint*/) {}
  void MiniGameClose(bool /*isKeypad*/) {}

  static inline Static<bool> isKeypadNext, skipOnEnable;
  Ref<Node> helpButton, settingsButton, coinBalanceButton;
  Ref<Button> exitZoomZoneButton;
  Ref<HelpDialog> helpDialog;

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
