// The dialogs that ask one question or tell one thing.
#pragma once

#include "shell/game_details.h"

namespace platform {
class ScrollView;
}

namespace services {
class CrossPromoSingleField;
struct CrossPromoItem;
}  // namespace services

namespace shell {

/// Starts the game over. The language, the sound switches, the tutorial's variant and paid ad removal are kept.
class ResetProgressDialog final : public Component {
 public:
  static void Describe(Type<ResetProgressDialog>& type);
  void YesButton();
};

class RestartLevelDialog final : public Component {
 public:
  static void Describe(Type<RestartLevelDialog>& type);
  void YesButton();
};

class QuitDialog final : public Component {
 public:
  static void Describe(Type<QuitDialog>& type);
  void YesButton();
};

/// Gives way to the main menu.
class ConnectDialog final : public Component {
 public:
  static void Describe(Type<ConnectDialog>& type);

 private:
  void OnDisable() override;
};

/// Follows the last level, shows the maker's other games, and loads that level again as it closes.
class AllLevelsCompletedDialog final : public Component {
 public:
  static void Describe(Type<AllLevelsCompletedDialog>& type);
  void MoreGames() { gameDetails->MoreGames(); }

 private:
  void Start() override;
  void OnDisable() override;

  Shared<services::CrossPromoItem> crossPromoData;
  List<Ref<services::CrossPromoSingleField>> crossPromoSingleFields;
  Shared<GameDetails> gameDetails;
  bool isAllDone = true;
};

/// Makes a list open at its top.
class ScrollRestartDialogue final : public Component {
 public:
  static void Describe(Type<ScrollRestartDialogue>& type);

 private:
  void OnEnable() override { StartRoutine(ScrollToTop()); }
  Routine ScrollToTop();

  Ref<ScrollView> scrollRect;
};

}  // namespace shell
