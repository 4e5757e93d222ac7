/*
 * Raises a cover over a level load, runs its bar by the clock, and picks what comes next when the
 * cover is lowered. ShowLoading keeps the origin and turns it into isFirstLoading; HideLoading
 * reads both to choose between the level's intro and the main menu, so the calls belong in that
 * order. Update moves the bar while loadingShown is set. When the level order loads from the
 * scene, the cover stays down.
 */
#include "shell/screens/loading_panel.h"

#include "guidance/tutorial/funnel.h"
#include "platform/core/motion.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "shell/dialogs/ui_manager.h"
#include "toolkit/character/kx_game_play_helper.h"

namespace shell {
namespace {

using room::LevelOrder;
using Origin = LoadingPanel::LoadingOrigin;

constexpr float kStepSeconds = 0.2f;
constexpr float kStep = 0.25f, kLongestLead = 0.3f;  // of the bar
constexpr float kEasingRate = 4;
// Easing covers a share of the remaining gap per frame and so never quite closes it; below this
// gap the bar counts as still.
constexpr float kArrived = 0.0001f;
constexpr float kWaveHeight = 270;

/// True once on a device.
bool TakeFirstLoadEver() {
  if (Prefs::Has("first_loading")) return false;
  guidance::ReportFirstLoad();
  Prefs::SetString("first_loading", "asd");
  return true;
}

bool LeadsIntoPlay(Origin origin) {
  using enum LoadingPanel::LoadingOrigin;
  switch (origin) {
    case ActiveLevelStarted:
    case AfterLoadProgress:
    case SpawnByIndex:
    case LevelCompleteClosedNormal:
    case FinalLevelAgain:
      return true;
    case ExitNotFinishedLevel:
    case LevelCompleteClosedChooseLvl:
    case TimesUpMainMenu:
      return false;
    // Asking uses the first load up: the marker is stored at once, so a second call with such an
    // origin returns false.
    default:
      return TakeFirstLoadEver();
  }
}

bool LoadsFromScene() { return LevelOrder::instance && LevelOrder::instance->loadFromScene; }

/// The progress of earlier play could not be read at this start. The player hears of it once, over the menu.
Static<bool> lossTold;

}  // namespace

REGISTER(LoadingPanel) {
  FIELDS(background, loadingObj, LoaderFill, wave);
  OPERATIONS(ShowLoading, HideLoading, ResetLoader, NextLevelGameplay);
  type.Require("it needs its background, loader, bar and wave", [](const LoadingPanel& panel) {
    return panel.background && panel.loadingObj && panel.LoaderFill && panel.wave;
  });
}

REGISTER(LoadingTexts) {
  OPERATIONS(NextText, PreviousText);
  // Step takes a remainder by the number of children, which must therefore not be zero.
  type.Require("it needs a tip", [](const Component& tips) { return tips.node().ChildCount() > 0; });
}

void LoadingPanel::Start() {
  if (!LoadsFromScene()) background->SetActive(true);
}

void LoadingPanel::ShowLoading(LoadingOrigin origin) {
  _origin = origin;
  isFirstLoading = LeadsIntoPlay(origin);
  playIntro = true;
  // The origin and both flags are already set here, since HideLoading still reads them without a
  // cover.
  if (LoadsFromScene()) return UIManager::instance->UnblockGameplay();

  Device::KeepAwake(true);
  loadingShown = true;
  background->SetActive(true);
  ResetLoader();
  loadingObj->SetActive(true);
}

void LoadingPanel::HideLoading() {
  Log("<color=white>LOADING PANEL HIDE LOADING isFirstLoading : {}</color>", isFirstLoading);
  background->SetActive(false);
  loadingObj->SetActive(false);
  ResetLoader();
  loadingShown = false;
  Device::KeepAwake(false);

  const Ref<LevelOrder> order = LevelOrder::instance;
  // The menu's Play would credit a replay to the active level.
  const bool replay = _origin == Origin::SpawnByIndex && !order->isActiveLevelPlaying;
  // The exchange runs only if play was lost, so the notice is not used up by a normal start.
  const bool tellLoss = Prefs::LostEarlierPlay() && !std::exchange(*lossTold, true);
  const bool menuFirst = (*room::Constants::showMainMenuOnFirstLoading && !replay) || tellLoss;
  // The exchange stands first so that the flag is cleared even when the menu goes first; otherwise
  // the next HideLoading could start a level unasked.
  if (std::exchange(isFirstLoading, false) && !menuFirst) return StartLevel();

  order->backToLevelSelect = false;
  if (!order->loadFromScene && _origin != Origin::LevelCompleteClosedChooseLvl) ShowDialog(DialogIDs::MainMenu);
  if (tellLoss) ShowDialog(DialogIDs::ProgressNotReadDialog);
}

void LoadingPanel::StartLevel() {
  if (LoadsFromScene() || _origin == Origin::FinalLevelAgain) return;
  LevelOrder::instance->HideLoadingLevelStarted();
  if (const auto cast = toolkit::Kx_GamePlayHelper::instance) {
    UIManager::instance->ContinueOnboardingPlayLvlIntro(cast->IntroSeconds());
  }
}

void LoadingPanel::ResetLoader() {
  // A zero time is already past, so the next Update takes the first step without waiting.
  currentRelativePosition = nextRelativePosition = time = 0;
  ShowProgress();
}

void LoadingPanel::Update() {
  if (!*loadingShown) return;
  float &shown = currentRelativePosition, &target = nextRelativePosition;
  if (Time::Now() > time) {
    time = Time::Now() + kStepSeconds;
    // The target waits while it is 0.3 or more ahead. From an empty bar it goes to 0.25, then to
    // 0.5 once the lead is checked again, and it stops at 1.
    if (target - shown < kLongestLead) target = std::min(target + kStep, 1.f);
  }
  if (target - shown >= kArrived) {
    shown = Lerp(shown, target, kDeltaTime * kEasingRate);
    Motion::Note();
  }
  ShowProgress();
}

void LoadingPanel::ShowProgress() {
  LoaderFill->fillAmount = currentRelativePosition;
  wave->SetAnchoredPosition({wave->AnchoredPosition().x, currentRelativePosition * kWaveHeight});
}

void LoadingTexts::OnEnable() {
  constexpr const char* kShownBefore = "flagLoaderShown";
  if (Prefs::Has(kShownBefore)) return ShowOnly(Random::Range(0, node().ChildCount()));
  ShowOnly(0);
  Prefs::SetString(kShownBefore, "asd");
}

void LoadingTexts::Step(int by) {
  const int count = node().ChildCount();
  // Adding the count keeps the remainder from going negative: with four tips, one step back from 0
  // gives (0 - 1 + 4) % 4 = 3.
  active = (*active + by + count) % count;
  ShowOnly(*active);
}

void LoadingTexts::ShowOnly(int index) {
  for (const Ref<Node>& tip : node().Children()) tip->SetActive(tip->SiblingIndex() == index);
}

}  // namespace shell
