#pragma once

#include "game.h"

namespace platform {
class Image;
class UiRect;
}  // namespace platform

namespace shell {

/// Covers every level load, and decides what follows it: the level's intro, the main menu, or nothing. Its bar only
/// pretends to follow the load.
class LoadingPanel final : public Component {
 public:
  /// Who asked for the loading screen.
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

  static void Describe(Type<LoadingPanel>& type);
  static inline Ref<LoadingPanel> instance;
  static inline Static<bool> loadingShown;

  void ShowLoading(LoadingOrigin origin);
  void HideLoading();
  /// Makes the bar's next step due at once, whatever the counts.
  void SetLoader(int /*holdersLoaded*/, int /*holdersCount*/) { time = 0; }
  void ResetLoader();
  void NextLevelGameplay() { isFirstLoading = true; }

  /// The current load leads into game play.
  bool isFirstLoading = true;
  /// The loaded level's intro is still to be played.
  bool playIntro = false;

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void ShowProgress();
  void StartLevel();

  Ref<Node> background, loadingObj;
  Ref<Image> LoaderFill;
  Ref<UiRect> wave;  // rises with the bar

  LoadingOrigin _origin = LoadingOrigin::Default;
  float currentRelativePosition = 0, nextRelativePosition = 0;  // the bar as shown, and its target
  float time = 0;                                               // of the target's next step
};

/// Shows one of its children, the tips: the first on the very first load, afterwards any.
class LoadingTexts final : public Component {
 public:
  static void Describe(Type<LoadingTexts>& type);

  void NextText() { Step(1); }
  void PreviousText() { Step(-1); }

 private:
  void OnEnable() override;
  void Step(int by);
  void ShowOnly(int index);

  static inline Static<int> active;
};

}  // namespace shell
