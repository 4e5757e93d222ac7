#pragma once

#include "game.h"

namespace shell {

// PENDING: the loading screen; hiding it starts the level at once.
class LoadingPanel : public Component {
 public:
  static void Describe(Type<LoadingPanel>& type);
  static inline Ref<LoadingPanel> instance;

  enum class LoadingOrigin {
    SortWaitToCreate,
    ExitNotFinishedLevel,
    ActiveLevelStarted,
    AfterLoadProgress,
    SpawnByIndex,
    LevelCompleteClosedNormal,
    LevelCompleteClosedChooseLvl,
    FinalLevelAgain,
    WaitForLoading,
    TimesUpMainMenu,
    Default
  };

  void ShowLoading(LoadingOrigin) { loadingShown = true; }
  void HideLoading();
  void SetLoader(int /*holdersLoaded*/, int /*holdersCount*/) {}

  static inline Static<bool> loadingShown;
  bool isFirstLoading = true;
  bool playIntro = false;

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
