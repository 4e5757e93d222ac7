#pragma once

#include "shell/game_details.h"

namespace shell {

/// The full settings, reached from the main menu or from a paused level.
class MainSettingsDialog final : public Component {
 public:
  static void Describe(Type<MainSettingsDialog>& type);
  /// Closing returns to the paused level.
  static inline Static<bool> from_gameplay;

  void ToggleSound();
  void ToggleMusic();
  void Credits();
  void Language();
  void ResetProgress();
  void RateGame() { gameDetails->RateTheGame(true); }
  void SaveProgress();
  void LoadProgress();
  void PrivacyPolicy() { gameDetails->OpenPrivacy(); }
  void MoreGames() { gameDetails->MoreGames(); }
  void CloseMainSettingsDialog();

 private:
  void Awake() override;
  void OnEnable() override { ShowSwitches(); }
  void ShowSwitches();

  Shared<GameDetails> gameDetails;
  Ref<Node> soundOn, soundOff, musicOn, musicOff;
};

}  // namespace shell
