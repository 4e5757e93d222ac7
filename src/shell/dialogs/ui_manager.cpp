/*
 * Relays requests for dialogs as events and keeps the record of what is open, which the shop, the
 * intro and the room's blocker build on. `Awake` subscribes the bookkeeping, then reads from the
 * preferences whether this is a first run. The intro is a pair of routines, one for the cinematic
 * and one for the return to the HUD, and both are stopped together when a wall appears or the
 * player goes straight to the level. `Update` watches the screen and moves the panels when its
 * shape changes.
 */
#include "shell/dialogs/ui_manager.h"

#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "room/constants.h"
#include "room/input/input_manager.h"
#include "room/levels/level_order.h"
#include "room/reactions/reaction_controller.h"
#include "services/game_services/game_services_controller.h"
#include "shell/audio/mixer_controller.h"
#include "shell/countdown/time_s_up_dialog.h"
#include "shell/screens/loading_panel.h"
#include "toolkit/character/kx_character_helper.h"

namespace shell {
namespace {

using room::Constants;
using toolkit::KX_CharacterHelper;

constexpr const char* kIntroShown = "introShown";
constexpr const char* kBattlePassChecked = "BattlePassChecked";
constexpr const char* kOldUser = "OldUserBeforeBattlePass";
constexpr const char* kLogInLine = "UI MANAGER Try LogIn To GameServices";

constexpr float kHideIntroDelay = 0.2f;

struct Insets {
  float left, right;  // canvas pixels
};

std::optional<Insets> NotchInsets() {
  constexpr float kCanvasWidth = 2688, kRightMargin = 20;
  // Older systems report no safe area, so a very wide screen is taken to have a notch.
  constexpr int kLastApiWithoutSafeArea = 27;
  constexpr float kNotchedAspect = 2, kGuessedInset = 112;

  const Rect safe = Device::SafeArea();
  const float width = Screen::Size().x, scale = width / kCanvasWidth;
  // The insets are scaled to the canvas. On a screen 1344 wide the scale is 0.5, so a safe area
  // from 50 to 1294 gives 100 on the left and 100 + 20 on the right.
  if (safe.max.x - safe.min.x != width) return Insets{safe.min.x / scale, (width - safe.max.x) / scale + kRightMargin};

  Log("getSDKInt: {}", Device::ApiLevel());
  // A safe area as wide as the screen is believed on newer systems. On older ones the guess is
  // made only above an aspect of 2, not at 2 itself.
  if (Device::ApiLevel() > kLastApiWithoutSafeArea || Screen::Aspect() <= kNotchedAspect) return std::nullopt;
  Log("Made for android phones before Android P who may have notches");
  return Insets{kGuessedInset, kGuessedInset};
}

/// The download wall, and a room that is damaged or came damaged, lead to the main menu, so no intro may bring the HUD
/// up behind them.
bool IsWall(DialogIDs id) {
  // This leans on the order of the enum: an id inserted between these two becomes a wall as well.
  return (id >= DialogIDs::AdditionalContentConnectToInternetDialog &&
          id <= DialogIDs::AdditionalContentClearSpaceDialog) ||
         id == DialogIDs::DamagedLevelDialog || id == DialogIDs::DamagedDownloadDialog;
}

void InitializeGameServices() {
  if (const auto games = services::GameServicesController::instance) games->Initialize(false);
}

void SetActiveIfSet(Ref<Node> node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

REGISTER(UIManager) {
  FIELDS(testIntro, gameplayBlocker, introObject, IntroCanvas, middlePanel, mainPanelAssetBar, playModePanel,
         middlePanelBlock, grayscaleMatBattlePass);
  OPERATIONS(ShopIsOpening, CloseShop, BlockGameplay, ContinueOnboardingPlayLvlIntro, CutIntroGoToLevel, CloseIntro,
             FixNotches);
  // The lambdas pick one overload each, which the bare method name could not do.
  type.Operation("UnblockGameplay", [](UIManager& hub) { hub.UnblockGameplay(); });
  type.Operation("UnblockGameplay", [](UIManager& hub, DialogIDs id) { hub.UnblockGameplay(id); });
  type.Operation("ShowDialog", &shell::ShowDialog);
  type.Operation("CloseDialog", &shell::CloseDialog);
}

void ShowDialog(DialogIDs id) {
  if (UIManager::instance) UIManager::instance->showDialog.Raise(id);
}

void CloseDialog(DialogIDs id) {
  if (UIManager::instance) UIManager::instance->closeDialog.Raise(id);
}

void UIManager::Awake() {
  // Any other build logs only when the command line asks for it.
  if (EqualsIgnoringCase(Device::VersionName(), Constants::versionTestAds)) SetLogging(true);
  Device::KeepAwake(true);
  // A second hub leaves before it subscribes or reads the flags. It would find the intro key
  // already written and take the first run for a later one.
  if (instance) return Destroy(node());
  instance = this;

  Host::Call("GameStarted", {""});
  // Dialogs subscribe in their `Start`, so the lists are already up to date when one of them
  // reacts.
  closeDialog.Add(this, &UIManager::DialogClosed);
  showDialog.Add(this, &UIManager::DialogShown);
  ReadFirstRunFlags();
}

void UIManager::ReadFirstRunFlags() {
  LogError(kLogInLine);
  // The presence of the key counts, not its value. It is written at once, so a first run that is
  // broken off is not repeated.
  firstTimeUser = testIntro || !Prefs::Has(kIntroShown);
  if (firstTimeUser) {
    LogError(kLogInLine);
    Prefs::SetString(kIntroShown, kIntroShown);
    Prefs::SetString(kBattlePassChecked, "aaa");
    Constants::newBattlePassUser = true;
  } else {
    // A first run writes the checked key, so a later run without it began before that key was in
    // use. The mark set here stays, and keeps `newBattlePassUser` false on later runs too.
    if (!Prefs::Has(kBattlePassChecked)) Prefs::SetString(kOldUser, "aaa");
    if (Prefs::Has(kOldUser)) Constants::newBattlePassUser = false;
    Log("NOT FIRST TIME LogIn To GameServices");
    // A first run does not get here; its game services wait for `CloseIntro`.
    InitializeGameServices();
  }
  if (Prefs::Has("battlePassBought")) Constants::battlePassBought = true;
  Log("newBattlePassUser: {}", *Constants::newBattlePassUser);
}

void UIManager::DialogShown(DialogIDs id) {
  if (IsWall(id)) StopIntro();
  lastOpenedDialog = id;
  // A dialog requested twice is listed once and keeps its earlier place, though it still becomes
  // `lastOpenedDialog`.
  if (!IsOpen(id)) openedDialogs.push_back(id);
}

void UIManager::DialogClosed(DialogIDs id) {
  lastClosedDialog = id;
  openedDialogs.Remove(id);
}

void UIManager::BlockGameplay(DialogIDs dialogId) {
  // Each dialog is listed once, so however often it blocks, one release by its id is enough.
  if (!blockGameplayDialogs.Contains(dialogId)) blockGameplayDialogs.push_back(dialogId);
  SetActiveIfSet(gameplayBlocker, true);
}

void UIManager::UnblockGameplay(DialogIDs dialogId) {
  blockGameplayDialogs.Remove(dialogId);
  if (blockGameplayDialogs.empty()) UnblockGameplay();
}

// The list of holders is left as it is, and the next `BlockGameplay` raises the blocker again.
void UIManager::UnblockGameplay() { SetActiveIfSet(gameplayBlocker, false); }

void UIManager::ShopIsOpening(ButtonAction::ShopOpenedFrom from) {
  // This has to run before a shop page is shown, because `DialogShown` then overwrites
  // `lastOpenedDialog` with that page.
  tempLastDialog = lastOpenedDialog;
  shopOpenedFrom = from;
}

void UIManager::CloseShop() {
  using enum DialogIDs;
  // Pages that are not open ignore the request. `lastClosedDialog` ends as the coins page,
  // whichever page was showing.
  for (const auto page : {MainShopDialog, SkipsShopDialog, HintsShopDialog, CoinsShopDialog}) closeDialog.Raise(page);
  // Set ahead of the event below, so that it already holds when the dialog is shown again.
  if (shopOpenedFrom == ButtonAction::ShopOpenedFrom::TimeSUp) shell::TimeSUpDialog::returned_from_shop = true;
  showDialog.Raise(DialogBeforeShop());
}

DialogIDs UIManager::DialogBeforeShop() const {
  using enum ButtonAction::ShopOpenedFrom;
  switch (shopOpenedFrom) {
    case MainMenu:
      return DialogIDs::MainMenu;
    case GamePlay:
      return DialogIDs::GamePlayMenu;
    case LastOpenedDialog:
      return tempLastDialog;
    case TimeSUp:
      return DialogIDs::TimeSUpDialog;
  }
  throw std::out_of_range("the shop was opened from no known place");
}

void UIManager::ContinueOnboardingPlayLvlIntro(float delay) {
  StopIntro();
  // `DialogShown` stops an intro that is under way; this check covers a wall that was up before
  // the intro was asked for.
  if (openedDialogs.Any(IsWall)) return;
  characterIntro = StartRoutine(CharacterIntro());
  gameplayReturn = StartRoutine(ReturnToGameplay(delay));
}

void UIManager::StopIntro() {
  characterIntro.Stop();
  gameplayReturn.Stop();
}

// Waits for the loading panel to go, then swaps the HUD for the cinematic; `ReturnToGameplay`
// swaps them back.
Routine UIManager::CharacterIntro() {
  while (*LoadingPanel::loadingShown) co_await NextFrame();
  showDialog.Raise(DialogIDs::Cinematic);
  closeDialog.Raise(DialogIDs::GamePlayMenu);
  if (MixerController::instance) MixerController::instance->GamePlayStarted();
  if (const auto character = KX_CharacterHelper::instance) {
    character->CallForIntroAnimations();
    character->CallForIntroSecondaryCharacter();
  }
}

Routine UIManager::ReturnToGameplay(float delay) {
  co_await Seconds(delay);
  // With a delay of 3 seconds and a load of 1, the HUD returns at 3. With a load of 5, the routine
  // waits for the cinematic at 5 and then the full delay again, so the HUD returns at 8.
  if (characterIntro.IsRunning()) {  // the load has outlasted the delay: the cinematic is still to come
    co_await characterIntro;
    co_await Seconds(delay);
  }
  LoadingPanel::instance->playIntro = false;
  closeDialog.Raise(DialogIDs::Cinematic);
  room::ReactionController::instance->InvokeReaction("TutorialStartReaction");
  room::InputManager::instance->EnableInputs();
  showDialog.Raise(DialogIDs::GamePlayMenu);
}

void UIManager::CutIntroGoToLevel() {
  // Without this the waiting routine would still bring up the HUD and start the tutorial reaction
  // later, in the middle of play.
  StopIntro();
  LoadingPanel::instance->playIntro = false;
  if (MixerController::instance) MixerController::instance->GamePlayStarted();
  closeDialog.Raise(DialogIDs::Cinematic);
  if (const auto character = KX_CharacterHelper::instance) character->CutIntroAnimsToLevelStart();
  showDialog.Raise(DialogIDs::GamePlayMenu);
}

void UIManager::CloseIntro() {
  InitializeGameServices();
  room::LevelOrder::instance->ActiveLevelStarted();
  CallAfter(kHideIntroDelay, [this] {
    SetActiveIfSet(introObject, false);
    SetActiveIfSet(IntroCanvas, false);
  });
}

void UIManager::Update() {
  const Rect safe = Device::SafeArea();
  const int orientation = static_cast<int>(Device::ScreenOrientation());
  const bool sameArea = safe.min == lastSafeArea.min && safe.max == lastSafeArea.max;
  // The remembered resolution starts at zero, so the first frame with a real screen size always
  // passes and places the panels.
  if (sameArea && orientation == lastOrientation && Screen::Size() == lastResolution) return;
  lastSafeArea = safe;
  lastOrientation = orientation;
  lastResolution = Screen::Size();
  FixNotches();
}

void UIManager::FixNotches() {
  const auto insets = NotchInsets();
  // Without insets the panels keep the offsets they have.
  if (!insets) return;
  // Offsets count from the panel's own edges, so the right one is negative to move inwards. Insets
  // of 100 and 120 give 100 and -120, and `playModePanel` gets -100 and 120, which cancels them.
  const Vec2 min(insets->left, 0), max(-insets->right, 0);
  for (const Ref<UiRect>& panel : {middlePanel, mainPanelAssetBar, middlePanelBlock}) {
    if (panel) panel->SetOffsets(min, max);
  }
  if (playModePanel) playModePanel->SetOffsets(-min, -max);
}

}  // namespace shell
