/*
 * Runs the HUD around a level: it fades the HUD in, decides which offer and tutorial buttons show,
 * and turns button presses into dialogs. While kTutorialCompleted is unset, each showing goes
 * through BeginTutorial to ApplyStoredVariant, at once or after the story dialog. A stored variant
 * is applied again by TutorialTypeIndex, and the path ends in CheckTutorial, which starts or
 * resumes the hints. The choice is kept in Prefs, so it outlasts the screen, and is copied from
 * there into the flags on Constants.
 */
#include "shell/screens/gameplay_screen.h"

#include "guidance/hints/hint_manager.h"
#include "guidance/tutorial/tutorial_controller.h"
#include "guidance/tutorial/tutorial_state.h"
#include "meta/offers/special_offer_controller.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "room/reactions/reaction_controller.h"
#include "services/analytics/event_logging_controller.h"
#include "services/notifications/notifications_manager.h"
#include "shell/audio/mixer_controller.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/choose_level_dialog.h"
#include "shell/screens/level_title.h"
#include "shell/screens/loading_panel.h"

namespace shell {
namespace {

using namespace guidance;
using meta::SpecialOfferController;
using room::Constants;
using room::ReactionController;
using Variant = GameplayScreen::TutorialTypeToChoose;

constexpr float kFadeSeconds = 0.4f;
constexpr float kStartedLogDelay = 0.2f;
constexpr float kExplanationDelay = 0.35f;
// Names the delayed call that opens the story, so that OnDisable can cancel it.
constexpr std::string_view kStoryCall = "story";

constexpr const char* kChosenByButton = "TutorialTypeButtonClicked";
// Value for keys whose presence is the message: the code here asks Prefs::Has about them and does
// not read the text.
constexpr const char* kMarker = "asd";
constexpr const char* kDeleteLine = "<color=cyan>DeleteKey TutorialDisabled</color>";

// The number that Prefs and the buttons use: TypeA is 1 and NoTutorial is 4.
int NumberOf(Variant variant) { return static_cast<int>(variant) + 1; }

// The counters are kept per offer under the key suffix. With 2 activations and 1 showing, 1 < 2
// leaves the parts visible; after another showing, 2 < 2 hides them, but only when this runs
// again. Unset parts are skipped.
void ShowOfferButton(bool active, const std::string& keySuffix, std::initializer_list<Ref<Node>> parts) {
  const int shown = Prefs::GetInt("totalSpecialOfferDialogsShown" + keySuffix);
  const bool visible = active && shown < Prefs::GetInt("totalSpecialOffersActivated" + keySuffix);
  for (const Ref<Node>& part : parts) {
    if (part) part->SetActive(visible);
  }
}

void TellTutorial(std::initializer_list<const char*> steps) {
  for (const char* step : steps) TutorialController::instance->StepFromReaction(step);
}

}  // namespace

REGISTER(GameplayScreen) {
  FIELDS(helpButton, settingsButton, coinBalanceButton, exitZoomZoneButton, helpDialog, blockGameplayButtons,
         gameplayCanvasGroup, enableDisableTutorialButtonHolder, enableTutorialButton, disableTutorialButton,
         TutorialABCDButtonsHolder, ResetTutorialButtonsHolder, specialOfferButton, specialOfferButtonBlocker,
         specialOfferStarterButton, specialOfferStarterButtonBlocker, LevelText);
  OPERATIONS(AfterTutorialDialog, TutorialTypeButtonClicked, TutorialReset, EnableTutorialButtonClicked,
             DisableTutorialButtonClicked, SpecialOfferButtonClicked, LevelButtonClicked, LogGameplayShopIconClick,
             LevelTextLocalized, VideoWatchedForSkip);
  // Registered through a lambda with an int parameter because TutorialTypeIndex is overloaded, so
  // its bare name would not say which one is meant.
  type.Operation("TutorialTypeIndex", [](GameplayScreen& screen, int number) { screen.TutorialTypeIndex(number); });
}

void GameplayScreen::Awake() {
  instance = this;
  ListenToBackKey(this, [] {
    // Over a loading room the settings would lead nowhere; the loader takes the key while it waits.
    if (ScreensCovered() || *LoadingPanel::loadingShown) return;
    if (UIManager::instance->IsGameplayOnlyActive()) ShowDialog(DialogIDs::SettingsDialog);
  });
}

void GameplayScreen::OnEnable() {
  if (MixerController::instance) MixerController::instance->GamePlayStarted();
  StartRoutine(FadeIn());
  // The exchange reads the flag and clears it in one step, so a mini-game that opened before the
  // HUD is caught up with once and not again at the next showing.
  if (std::exchange(*skipOnEnable, false)) MiniGameOpen(*isKeypadNext);
  StartRoutine(LogLevelStarted());
  if (blockGameplayButtons) blockGameplayButtons->SetActive(true);
  if (const auto offers = SpecialOfferController::instance) {
    // An inactive pack leaves its buttons untouched here. For an active one, the counters in
    // ShowOfferButton still decide whether they show.
    if (offers->IsStandardPackActive()) ActivateSpecialOfferButton(true);
    if (offers->IsStarterPackActive()) ActivateSpecialOfferButtonStarterPack(true);
  }

  if (!Prefs::Has(kTutorialCompleted)) return BeginTutorial();
  ShowTestButtons({});
  enableDisableTutorialButtonHolder->SetActive(false);
}

void GameplayScreen::OnDisable() {
  // Comes before the quitting check, so a story still waiting for its delay is dropped however the
  // screen goes away.
  CancelCalls(kStoryCall);
  if (IsQuitting()) return;
  if (MixerController::instance) MixerController::instance->GamePlayEnded();
  // Leaves the HUD transparent while hidden, so the next showing has nothing to flash before
  // FadeIn raises the alpha.
  gameplayCanvasGroup->alpha = 0;
  if (blockGameplayButtons) blockGameplayButtons->SetActive(false);
}

void GameplayScreen::Start() { callPause = true; }

// Both directions are logged once Start has run, but only the return to the foreground fetches
// notifications.
void GameplayScreen::OnBackground(bool inBackground) {
  if (!callPause) return;
  Log("GameplayScreen paused: {}", inBackground);
  const auto notifications = services::NotificationsManager::instance;
  if (!inBackground && notifications) notifications->GetNotifications();
}

Routine GameplayScreen::FadeIn() {
  gameplayCanvasGroup->alpha = 0;
  co_await NextFrame();
  co_await Over(kFadeSeconds, [this](float t) { gameplayCanvasGroup->alpha = t; });
}

Routine GameplayScreen::LogLevelStarted() {
  co_await Seconds(kStartedLogDelay);
  Log("LEVEL STARTED EVENT");
}

// The keypad flag is stored either way, but only a mini-game other than the keypad changes the
// panel's layout. MiniGameClose makes the same test, so an opening and its closing must pass the
// same flag for the room's layout to come back.
void GameplayScreen::MiniGameOpen(bool isKeypadHint) {
  isKeypadNext = isKeypadHint;
  if (!isKeypadHint && helpDialog) helpDialog->MiniGameShown();
}

void GameplayScreen::MiniGameClose(bool isKeypad) {
  if (!isKeypad && helpDialog) helpDialog->MiniGameClosed();
}

void GameplayScreen::ActivateSpecialOfferButton(bool active) {
  ShowOfferButton(active, "", {specialOfferButton, specialOfferButtonBlocker});
}

void GameplayScreen::ActivateSpecialOfferButtonStarterPack(bool active) {
  ShowOfferButton(active, "Starter", {specialOfferStarterButton, specialOfferStarterButtonBlocker});
}

// The origin is set before a dialog opens, so it is in place by then. The standard pack wins when
// both packs are active.
void GameplayScreen::SpecialOfferButtonClicked() {
  const auto offers = SpecialOfferController::instance;
  offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::GamePlay;
  if (offers->IsStandardPackActive()) {
    ShowDialog(DialogIDs::SpecialOfferDialog);
  } else if (offers->IsStarterPackActive()) {
    ShowDialog(DialogIDs::SpecialOfferStarterDialog);
  }
}

void GameplayScreen::LevelButtonClicked() {
  if (!UIManager::instance->IsGameplayOnlyActive()) return;
  // Set before ShowDialog, so that the level select already finds the right origin while it opens.
  ChooseLevelDialog::openedFromMain = false;
  ShowDialog(DialogIDs::ChooseLevel);
  CloseDialog(DialogIDs::GamePlayMenu);
}

void GameplayScreen::LogGameplayShopIconClick() {
  services::EventLoggingController::LogujFirebase("shop_btn_gameplay_click");
}

void GameplayScreen::LevelTextLocalized() {
  NumberLevelTitle(*LevelText, room::LevelOrder::instance->startedLevelIndex, /*onOwnLine=*/true);
}

void GameplayScreen::VideoWatchedForSkip() { HintManager::instance->SkipMiniGameClicked(); }

void GameplayScreen::BeginTutorial() {
  // A variant picked by button brings up the reset buttons in place of the choice. ShowTestButtons
  // still hides both holders when the test is off.
  const bool chosen = Prefs::Has(kChosenByButton);
  Log("<color=cyan>ACTIVATE {} BUTTON HOLDER</color>", chosen ? "RESET TUTORIAL" : "ABCD");
  ShowTestButtons(chosen ? ResetTutorialButtonsHolder : TutorialABCDButtonsHolder);

  // With no explanation due, the variant applies at once. Otherwise nothing is applied yet: the
  // story opens after the delay, and AfterTutorialDialog applies the variant later.
  if (!*Constants::tutorialFTUExplanationEnabled || Prefs::Has(kTutorialExplained)) return ApplyStoredVariant();
  // The story is spent when it shows: a player who leaves the room before that finds it on the next visit.
  CallAfter(
      kExplanationDelay,
      [] {
        Prefs::SetString(kTutorialExplained, kMarker);
        ShowDialog(DialogIDs::TutorialDialog);
      },
      kStoryCall);
}

void GameplayScreen::AfterTutorialDialog() {
  if (!Prefs::Has(kTutorialCompleted)) ApplyStoredVariant();
}

// Without a stored number no variant is forced, and CheckTutorial works with the Constants as they
// stand. A stored number in range is applied in full, which ends in CheckTutorial as well.
void GameplayScreen::ApplyStoredVariant() {
  Prefs::Has(kTutorialTypeIndex) ? TutorialTypeIndex(Prefs::GetInt(kTutorialTypeIndex, 1)) : CheckTutorial();
}

// Accepts 1 to 4: 3 becomes enum value 2, DefaultWithButton, while 0 and 5 are logged and dropped
// before anything is stored.
void GameplayScreen::TutorialTypeIndex(int number) {
  Log("<color=yellow>TutorialTypeIndex : {} </color>", number);
  if (number < NumberOf(Variant::TypeA) || number > NumberOf(Variant::NoTutorial)) return;
  TutorialTypeIndex(static_cast<Variant>(number - 1));
}

void GameplayScreen::TutorialTypeIndex(TutorialTypeToChoose variant) {
  // Has to be read before SetInt below overwrites the stored number. Read later it would be true
  // every time, and ApplyVariantWithSwitch would never clear an old opt-out.
  const bool alreadyChosen = Prefs::GetInt(kTutorialTypeIndex) == NumberOf(variant);
  const bool guided = variant == Variant::TypeA || variant == Variant::TypeB;
  // The countdown hears of a tutorial before anything is stored, and of none once the tutorial is off.
  if (variant == Variant::TypeA) Log("<color=yellow>CHOSEN VAR A TUTABTESTSTATE</color>");
  if (guided) TimerController::timerStop->Raise();
  Constants::tutorialActive = variant != Variant::NoTutorial;
  // Here the countdown is told when tutorialActive is already true, but still before the number is
  // stored.
  if (variant == Variant::DefaultWithButton) TimerController::timerStop->Raise();
  Prefs::SetInt(kTutorialTypeIndex, NumberOf(variant));
  Constants::TutorialAbTestOnOffSwitch = guided;
  switch (variant) {
    case Variant::TypeA:
    case Variant::TypeB:
      ApplyGuidedVariant(variant == Variant::TypeA);
      break;
    case Variant::DefaultWithButton:
      ApplyVariantWithSwitch(alreadyChosen);
      break;
    case Variant::NoTutorial:
      ApplyNoTutorial();
      TimerController::timerStop->Raise();
      break;
  }
  // The on/off switch belongs to DefaultWithButton alone. CheckTutorial comes last because it acts
  // on the flags and keys settled above.
  enableDisableTutorialButtonHolder->SetActive(variant == Variant::DefaultWithButton);
  CheckTutorial();
}

// Both guided variants drop a stored opt-out, so choosing one brings the guidance back even after
// NoTutorial had set the key.
void GameplayScreen::ApplyGuidedVariant(bool variantA) {
  if (!variantA) Log(kDeleteLine);
  Prefs::Delete(kTutorialDisabled);
  Constants::tutAbTestState = variantA ? Constants::TutABTestState::A : Constants::TutABTestState::B;
}

// Changing to this variant starts with the tutorial on: stored 1 and now 3 deletes the opt-out.
// Applying it again, as a new showing of the HUD does, is 3 after 3 and keeps the key, so the
// switch comes back as it was left.
void GameplayScreen::ApplyVariantWithSwitch(bool alreadyChosen) {
  if (!alreadyChosen) Prefs::Delete(kTutorialDisabled);
  ShowTutorialSwitch(!Prefs::Has(kTutorialDisabled));
}

// The opt-out is stored before the current hint and the controller are stopped, so whatever they
// set off already finds it. Only the controller may be absent.
void GameplayScreen::ApplyNoTutorial() {
  Log(kDeleteLine);
  Prefs::SetString(kTutorialDisabled, kMarker);
  ReactionController::instance->StopCurrentHint();
  if (TutorialController::instance) TutorialController::instance->DisableTutorial();
}

// Variant A gets its own start hint and the others resume where the tutorial stands. Without a
// controller or an active tutorial, neither happens.
void GameplayScreen::CheckTutorial() {
  const auto tutorial = TutorialController::instance;
  const bool active = tutorial && TutorialController::IsTutorialActive();
  if (active && IsVariantAInForce()) {
    Log("<color=yellow>CALLING START HINT FROM GAMEPLAY SCREEN</color>");
    tutorial->CallStartHint_v_A();
  } else if (active) {
    Log("<color=yellow>CALLING RESUME HINT TUTORIAL FROM GAMEPLAY SCREEN : {} U JBT : {}</color>",
        Prefs::Has(kTutorialDisabled), Prefs::GetInt(kTutorialTypeIndex));
    // Returns before the last line, so with guidance declined the switch's holder stays as it was.
    if (IsGuidanceDeclined()) return;
    tutorial->ResumeHintTutorial();
  }
  // TutorialTypeIndex has already hidden the holder for a guided variant; this also covers the
  // call from ApplyStoredVariant when no number is stored.
  if (*Constants::TutorialAbTestOnOffSwitch) enableDisableTutorialButtonHolder->SetActive(false);
}

// One button of the pair shows at a time, and it offers the opposite of the present state.
void GameplayScreen::ShowTutorialSwitch(bool tutorialOn) {
  disableTutorialButton->SetActive(tutorialOn);
  enableTutorialButton->SetActive(!tutorialOn);
}

void GameplayScreen::EnableTutorialButtonClicked() {
  Log(kDeleteLine);
  ShowTutorialSwitch(true);
  // Deleted before the reaction and the steps go out, so anything they start finds the opt-out
  // gone.
  Prefs::Delete(kTutorialDisabled);
  ReactionController::instance->InvokeReaction("EnabledTutorial");
  TellTutorial({"enable_tut_click", "disable_tut_imp"});
}

void GameplayScreen::DisableTutorialButtonClicked() {
  ShowTutorialSwitch(false);
  TutorialController::instance->DisableTutorial();
  TellTutorial({"disable_tut_click", "enable_tut_imp"});
}

// Shows the given holder and hides the other, or hides both while TutorialABCDTest is off. An
// empty holder matches neither, which is how OnEnable clears them.
void GameplayScreen::ShowTestButtons(Ref<Node> holder) {
  for (const Ref<Node>& each : {TutorialABCDButtonsHolder, ResetTutorialButtonsHolder}) {
    each->SetActive(*Constants::TutorialABCDTest && each == holder);
  }
}

void GameplayScreen::TutorialTypeButtonClicked(int number) {
  // Kept apart from kTutorialTypeIndex: BeginTutorial looks for this key to tell a choice made by
  // button from a stored variant.
  Prefs::SetInt(kChosenByButton, number);
  TutorialTypeIndex(number);
  ShowTestButtons(ResetTutorialButtonsHolder);
}

// The keys go before the level is reset and left, so the HUD does not pick the old variant up
// again. Both dialogs are closed, whichever of them is open.
void GameplayScreen::TutorialReset() {
  Prefs::Delete(kTutorialDisabled);
  Prefs::Delete(kTutorialTypeIndex);
  Prefs::SetString("TutTypeReseted", kMarker);
  CloseDialog(DialogIDs::GamePlayMenu);
  CloseDialog(DialogIDs::LevelFailedDialog);
  TimerController::timerReset->Raise();
  room::LevelOrder::instance->ResetLevelAndGoToMainMenu();
}

}  // namespace shell
