/*
 * Runs the main menu: its buttons, its offers and the hand that points at Play. A press on Play
 * has two listeners: the first starts the active level, the second, PlayButtonClick, checks
 * whether play can go ahead and closes the menu. A press made while a room loads is kept by
 * startLevelOnceLoaded and carried out by PlayOnceLoaded. What the menu shows is refreshed each
 * time it is enabled, and the hand runs in a named routine that starts and stops with the menu.
 */
#include "shell/screens/main_menu_screen.h"

#include "guidance/hints/hint_hand_controller.h"
#include "guidance/tutorial/tutorial_state.h"
#include "meta/offers/special_offer_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_player.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "room/camera/camera_move_controller.h"
#include "room/constants.h"
#include "room/levels/level_manager.h"
#include "room/levels/level_order.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "services/downloads/asset_management_controller.h"
#include "services/game_services/game_services_controller.h"
#include "services/notifications/notifications_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/localization/localize_me.h"
#include "shell/screens/choose_level_dialog.h"
#include "shell/screens/level_title.h"
#include "shell/screens/loading_panel.h"
#include "toolkit/character/kx_intro_controller.h"

namespace shell {
namespace {

using meta::SpecialOfferController;
using room::Constants;
using room::LevelOrder;
using services::AdsManager;
using services::EventLoggingController;
using services::GameServicesController;

// Holds 0 until a press on Play gets through to the level, then 1, which keeps the hand away for
// good.
constexpr const char* kFirstPlay = "firstPlay";
// Only its presence counts: while it is stored, and the test is on, the menu offers the choice of
// tutorial.
constexpr const char* kVariantWasReset = "TutTypeReseted";

constexpr const char* kHandCycle = "HandCycle";
constexpr const char* kPlayOnceLoaded = "PlayOnceLoaded";
constexpr const char* kHandTap = "Hand_Main_Action_1_Tap_Single";
constexpr float kHandBeat = 1, kHandRest = 10;  // seconds

bool HasBattlePass() { return *Constants::newBattlePassUser && *Constants::battlePassEnabled; }

void StartAdverts(AdsManager& ads) {
  ads.InitializeAds();
  if (HasBattlePass() && (*Constants::rewardableBattlePassEnabled || *Constants::freeRewardBattlePassEnabled)) {
    Log("load BattlePass rewarded");
    ads.RequestVideo(AdsManager::Location::BattlePass);
  }
  ads.LoadInterstitial(AdsManager::Location::LevelComplete);
}

void LookForNotification() {
  if (const auto notifications = services::NotificationsManager::instance) notifications->GetNotifications();
}

// The origin is set before the dialog opens, so that it is already in place when the offer
// appears.
void OpenOffer(DialogIDs offer) {
  SpecialOfferController::instance->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::MainMenu;
  CloseDialog(DialogIDs::MainMenu);
  ShowDialog(offer);
}

}  // namespace

REGISTER(MainMenuScreen) {
  FIELDS(animParent, selectedLelvel, playButton, leaderboardButton, achievementsButton, gameplayHelpButton,
         gameplaySettingsButton, hintHandPlayButton, specialOfferButtons, ABCDTutHolderButtons, BattlePassButtonHolder);
  OPERATIONS(PlayButtonClick, TutorialTypeChosen, SpecialOfferStandardButtonClicked, SpecialOfferStarterButtonClicked,
             RefreshSpecialOffer, LogMainMenuShopIconClick, LogMoreGamesClick, LevelTextLocalized, EnablePlayButtonHint,
             DisablePlayButtonHint);
  // RefreshSpecialOffer uses indexes 0 and 1 without checking the list.
  type.Require("it needs two offer buttons",
               [](const MainMenuScreen& menu) { return menu.specialOfferButtons.Count() == 2; });
}

void MainMenuScreen::Awake() {
  instance = this;
  // This listener has to be added before PlayButtonClick, which closes the menu on the
  // understanding that the level has been started. During a room load it only notes the press, and
  // PlayOnceLoaded makes the call later.
  playButton->onClick.Add(this, [this] {
    startLevelOnceLoaded = room::LevelManager::IsRoomLoading();
    if (!startLevelOnceLoaded) LevelOrder::instance->ActiveLevelStarted();
  });
  playButton->onClick.Add(this, &MainMenuScreen::PlayButtonClick);
  leaderboardButton->onClick.Add(this, [] {
    Log("<color=white>LEADERBOARD BUTTON CLICK 1</color>");
    if (GameServicesController::instance) GameServicesController::instance->ShowLeaderboard();
  });
  achievementsButton->onClick.Add(this, [] {
    Log("<color=white>ACHIEVEMENTS BUTTON CLICK 1</color>");
    if (GameServicesController::instance) GameServicesController::instance->ShowAchievements();
  });
  // An existing value is left alone, so a player who has already played stays at 1.
  if (!Prefs::Has(kFirstPlay)) Prefs::SetInt(kFirstPlay, 0);
}

void MainMenuScreen::Start() {
  ListenToBackKey(this, [] {
    // The question about quitting comes up only when nothing covers the menu, so one press of the
    // back key does not also act beneath another dialog.
    if (!ScreensCovered() && UIManager::instance->IsMainMenuOnlyActive()) ShowDialog(DialogIDs::QuitGameDialog);
  });
  room::CameraMoveController::instance->ResetCameraPositionAndZoomToMiddle();
  if (const auto promotion = services::CrossPromoController::instance) promotion->GetCrossPromo();
  if (AdsManager::instance) StartAdverts(*AdsManager::instance);
}

void MainMenuScreen::OnEnable() {
  if (animParent) animParent->Get<Animator>()->SetTrigger("mainMenu");
  ChooseLevelDialog::openedFromMain = true;
  EnablePlayButtonHint();
  LookForNotification();
  RefreshSpecialOffer();
  ABCDTutHolderButtons->SetActive(*Constants::TutorialABCDTest && Prefs::Has(kVariantWasReset));
  BattlePassButtonHolder->SetActive(HasBattlePass());
}

void MainMenuScreen::OnDisable() {
  if (!IsQuitting()) DisablePlayButtonHint();
}

void MainMenuScreen::OnBackground(bool inBackground) {
  // OnEnable does not run again when the app returns with the menu still open, so notifications
  // are looked for here too.
  if (!inBackground) LookForNotification();
}

void MainMenuScreen::PlayButtonClick() {
  constexpr const char* kLine = "INTERNET TEST : MAIN MENU SCREEN";
  Log("{} - PLAY BUTTON CLICKED", kLine);
  EventLoggingController::LogujFirebase("play_btn_click");
  const auto downloads = services::AssetManagementController::instance;
  const bool wallHit = downloads && downloads->DidHitTheWall();
  Log("{} - PLAY BUTTON CLICKED - {}", kLine, wallHit ? "WALL HIT" : "DIDNT HIT WALL");
  // The menu stays open and kFirstPlay is not touched, so the press can be repeated and the hand
  // goes on tapping for a new player.
  if (wallHit) return;
  // Behind the menu is no room, only the one whose files could not be read: it is tried again.
  const auto order = LevelOrder::instance;
  if (const auto loader = room::LevelManager::instance; loader && loader->IsDamaged())
    return order->SpawnLevelByIndex(order->activeLevelIndex, true);
  // After a reset or a load the menu shows while the room behind it loads, and comes back once it has: an intro
  // started now would play over it. The press is kept until then.
  if (room::LevelManager::IsRoomLoading()) {
    // The name lets repeated presses share one waiting routine; without the check each press would
    // start the level's intro again after the load.
    if (!IsRoutineRunning(kPlayOnceLoaded)) StartRoutine(PlayOnceLoaded(), kPlayOnceLoaded);
    return;
  }

  // From here on the press has succeeded. The checks above must come first, or a press that leads
  // nowhere would end the hand's hints.
  Prefs::SetInt(kFirstPlay, 1);
  gameplayHelpButton->SetActive(true);
  gameplaySettingsButton->SetActive(true);
  toolkit::KXIntroController::instance->ButtonClickPlay();
  Log("{} - CLOSE MAIN MENU", kLine);
  CloseDialog(DialogIDs::MainMenu);
}

Routine MainMenuScreen::PlayOnceLoaded() {
  while (room::LevelManager::IsRoomLoading()) co_await NextFrame();
  co_await NextFrame();  // the loaded room has brought the menu back
  // The flag is set by the Play button's own listener, not by TutorialTypeChosen, and clearing it
  // here lets one kept press start the level once. PlayButtonClick then repeats its checks, since
  // the room that has just loaded may be damaged.
  if (std::exchange(startLevelOnceLoaded, false)) LevelOrder::instance->ActiveLevelStarted();
  PlayButtonClick();
}

void MainMenuScreen::TutorialTypeChosen(int number) {
  Log("<color=yellow>CLICKED BUTTON : {} </color>", number);
  Prefs::SetInt("TutorialTypeButtonClicked", number);
  Prefs::SetInt(guidance::kTutorialTypeIndex, number);
  // With the marker gone, the tutorial buttons stay hidden the next time the menu is enabled. The
  // choice is stored before PlayButtonClick, so it holds even if that returns early.
  Prefs::Delete(kVariantWasReset);
  PlayButtonClick();
}

void MainMenuScreen::SpecialOfferStandardButtonClicked() { OpenOffer(DialogIDs::SpecialOfferDialog); }
void MainMenuScreen::SpecialOfferStarterButtonClicked() { OpenOffer(DialogIDs::SpecialOfferStarterDialog); }

void MainMenuScreen::RefreshSpecialOffer() {
  // Without an offer controller both buttons are hidden.
  const auto offers = SpecialOfferController::instance;
  specialOfferButtons[0]->node().SetActive(offers && offers->IsStandardPackActive());
  specialOfferButtons[1]->node().SetActive(offers && offers->IsStarterPackActive());
}

void MainMenuScreen::LogMainMenuShopIconClick() { EventLoggingController::LogujFirebase("shop_btn_home_click"); }
void MainMenuScreen::LogMoreGamesClick() { EventLoggingController::LogujFirebase("more_games_click"); }

void MainMenuScreen::LevelTextLocalized() {
  Log("<color=white>MAIN MENU SCREEN LEVEL TEXT LOCALIZED : {}</color>", selectedLelvel->text);
  // This fills in the placeholder of the text just localized. The index counts from zero, so level
  // 0 is shown as 1.
  NumberLevelTitle(*selectedLelvel, LevelOrder::instance->activeLevelIndex, /*onOwnLine=*/false);
}

// Once the number has replaced the placeholder there is nothing left to fill in, so a changed
// level needs the title localized afresh.
void MainMenuScreen::RefreshLevelNameLoad() {
  Log("RefreshLevelNameLoad {}", LevelOrder::instance->activeLevelIndex + 1);
  // The menu may have stayed open while the active level changed.
  if (const auto title = selectedLelvel->Get<LocalizeMe>()) title->RefreshMe();
}

void MainMenuScreen::EnablePlayButtonHint() {
  // Stopping first keeps a second call from leaving two cycles that would both flip handIsDue.
  StopRoutines(kHandCycle);
  StartRoutine(CycleHand(), kHandCycle);
}

void MainMenuScreen::DisablePlayButtonHint() {
  StopRoutines(kHandCycle);
  // The cycle may be stopped in the middle of a tap, with the hand still on screen, so it is
  // hidden here as well.
  hintHandPlayButton->SetActive(false);
  if (const auto hand = guidance::HintHandController::instance) hand->StopHint();
}

Routine MainMenuScreen::CycleHand() {
  for (;;) {
    co_await Seconds(kHandBeat);
    // Returns the old value and flips the flag for the next round. While the hand is wanted, it
    // appears after 1 s, taps for 1 s and stays for the next beat; then it is hidden for the rest
    // of 10 s and one more beat. That makes 2 s shown and 11 s hidden.
    const bool due = std::exchange(handIsDue, !handIsDue);
    const bool wanted =
        Prefs::GetInt(kFirstPlay) != 1 && !*LoadingPanel::loadingShown && UIManager::instance->IsMainMenuOnlyActive();
    hintHandPlayButton->SetActive(due && wanted);
    if (!due) {
      co_await Seconds(kHandRest);
    } else if (wanted) {
      co_await TapWithHand();
    }
  }
}

Routine MainMenuScreen::TapWithHand() {
  const auto hand = hintHandPlayButton->Child(1)->Get<SkeletonPlayer>();
  // Clears what the last tap left behind, so that each showing starts the animation from its
  // beginning. CycleHand has already activated the node by now.
  hand->ClearState();
  hand->Tracks().Play(0, kHandTap, true);
  hand->Apply();  // so that its pose at rest is never seen
  co_await Seconds(kHandBeat);
}

}  // namespace shell
