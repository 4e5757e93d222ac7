// What follows when the countdown runs out. A continue that is paid for ends in `TimerController::LevelContinue`.
#pragma once

#include "game.h"
#include "shell/dialogs/interrupted_hint.h"

namespace platform {
class Text;
}

namespace shell {

/// Sells another minute for a video or for coins; more coins from the second time on a level.
class TimeSUpDialog final : public Component {
 public:
  static void Describe(Type<TimeSUpDialog>& type);
  static inline Static<bool> returned_from_shop;

  void ContinueButtonClicked();
  void ContinueMoneyButtonClicked();
  void MainMenuButtonClicked();
  /// Gives the attempt up.
  void RestartLevelClicked();
  void SetupPrice();

 private:
  void OnEnable() override;
  void OnDisable() override { hint.Resume(); }
  void Update() override;
  void CountShowing();

  Ref<Text> coinsText;

  std::string temp_level_id;
  int show_count = 0;
  int shop_show_count = 1;  // also when the shop is first reached from the level-failed dialog
  InterruptedHint hint;
  float t = 0;  // when the room is next blocked again
};

/// The character's game over, with a last chance to continue.
class LevelFailedDialog final : public Component {
 public:
  static void Describe(Type<LevelFailedDialog>& type);

  void ContinueButtonClicked();
  void ContinueMoneyButtonClicked();
  void MainMenuButtonClicked();
  void RestartLevelClicked();

 private:
  void OnEnable() override;

  Ref<Text> coinsText;
};

}  // namespace shell
