#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "shell/countdown/timer_controller.h"
#include "shell/localization/scriptable_text_container.h"
#include "shell/screens/after_level.h"
#include "shell/screens/choose_level_button.h"
#include "shell/screens/gameplay_screen.h"
#include "shell/screens/level_title.h"
#include "shell/screens/loading_panel.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

using room::Constants;

class ScreensTest : public ShellTest {
 protected:
  static GameplayScreen& ShowHud() {
    return *Build(
                R"({"CanvasGroup": {}, "children": [{"name": "Switch"}, {"name": "On"}, {"name": "Off"}, {"name": "Test"}],
        "GameplayScreen": {"gameplayCanvasGroup": ".", "enableDisableTutorialButtonHolder": "Switch",
          "enableTutorialButton": "On", "disableTutorialButton": "Off",
          "TutorialABCDButtonsHolder": "Test", "ResetTutorialButtonsHolder": "Test"}})")
                ->Get<GameplayScreen>();
  }
};

TEST_F(ScreensTest, WhatFollowsALoadDependsOnWhoAskedForIt) {
  using enum LoadingPanel::LoadingOrigin;
  Build(R"({"Kx_GamePlayHelper": {}})");
  room::LevelOrder::instance->isActiveLevelPlaying = false;  // a replay
  const struct {
    LoadingPanel::LoadingOrigin origin;
    bool menuFirst;
    const char* opens;
  } cases[] = {
      {SortWaitToCreate, false, "Cinematic"},  // the first load ever
      {SortWaitToCreate, false, "MainMenu"},     {TimesUpMainMenu, false, "MainMenu"},
      {LevelCompleteClosedChooseLvl, false, ""}, {FinalLevelAgain, false, ""},
      {AfterLoadProgress, false, "Cinematic"},   {AfterLoadProgress, true, "MainMenu"},
      {SpawnByIndex, true, "Cinematic"},
  };
  for (const auto& [origin, menuFirst, opens] : cases) {
    UIManager::instance->openedDialogs.clear();
    Constants::showMainMenuOnFirstLoading = menuFirst;
    LoadingPanel::instance->ShowLoading(origin);
    LoadingPanel::instance->HideLoading();
    EXPECT_EQ(Open(), opens) << EnumName(origin);
  }

  UIManager::instance->openedDialogs.clear();
  room::LevelOrder::instance->isActiveLevelPlaying = true;
  LoadingPanel::instance->ShowLoading(SpawnByIndex);
  LoadingPanel::instance->HideLoading();
  EXPECT_EQ(Open(), "MainMenu");
}

TEST_F(ScreensTest, TheFirstHudExplainsTheTutorialBeforeItAppliesAVariant) {
  Prefs::SetInt("TutorialTypeIndex", 1);
  GameplayScreen& hud = ShowHud();
  RunSeconds(0.4f);
  EXPECT_EQ(Open(), "TutorialDialog");
  EXPECT_FALSE(*Constants::tutorialActive);
  hud.AfterTutorialDialog();
  EXPECT_TRUE(*Constants::tutorialActive);
  EXPECT_EQ(*Constants::tutAbTestState, Constants::TutABTestState::A);
}

TEST_F(ScreensTest, ACompletedTutorialIsNotRevived) {
  Prefs::SetInt("TutorialTypeIndex", 3);
  Prefs::SetString("TutorialCompleted", "asd");
  ShowHud().AfterTutorialDialog();
  EXPECT_FALSE(*Constants::tutorialActive);
  EXPECT_FALSE(FindNode("Switch"));
}

TEST_F(ScreensTest, TheVariantWithASwitchKeepsOnlyItsOwnChoice) {
  GameplayScreen& hud = ShowHud();
  hud.TutorialTypeIndex(4);
  hud.TutorialTypeIndex(3);
  EXPECT_FALSE(Prefs::Has("TutorialDisabled"));
  Prefs::SetString("TutorialDisabled", "asd");
  hud.TutorialTypeIndex(5);
  hud.TutorialTypeIndex(3);
  EXPECT_TRUE(Prefs::Has("TutorialDisabled"));
  EXPECT_TRUE(FindNode("On"));
}

TEST_F(ScreensTest, ChoosingAnyTutorialVariantStopsARunningCountdownForGood) {
  Constants::timerActive = true;
  Build(R"({"TimerController": {}})");
  GameplayScreen& hud = ShowHud();
  RunSeconds(1);  // the HUD's tutorial dialog, from which a variant is chosen, has opened
  const auto remaining = [] { return TimerController::instance->GetRemainingSeconds(); };
  for (const int variant : {1, 2, 3, 4}) {
    Constants::tutorialActive = false;
    Prefs::Delete("TutorialDisabled");
    UIManager::instance->openedDialogs = {DialogIDs::GamePlayMenu};
    TimerController::timerStart->Raise(TimeSpan::FromSeconds(60));
    RunSeconds(1);
    ASSERT_LT(remaining(), 59.5) << "the countdown runs before variant " << variant;
    hud.TutorialTypeIndex(variant);
    const double stopped = remaining();
    TimerController::instance->CheckGameplay();  // as when a dialog over the HUD closes
    RunSeconds(2);
    EXPECT_EQ(remaining(), stopped) << "variant " << variant;
  }
}

TEST_F(ScreensTest, AnEndedEventsLeaderboardWaitsForAConnection) {
  Constants::showLiveOpsFinishedDialog = true;
  Device::Profile().reachability = Reachability::NotReachable;
  EXPECT_EQ(ChooseDialogAfterLevel(), std::nullopt);
  Device::Profile().reachability = Reachability::MobileData;
  EXPECT_EQ(ChooseDialogAfterLevel(), DialogIDs::LiveOpsLeaderboardDialog);
}

TEST_F(ScreensTest, TheHudsLevelNumberHasALineOfItsOwnInMostLanguages) {
  const std::array<const char*, 3> cases[] = {
      {"German", "Level[x]", "Level\n7"}, {"Hungarian", "[x]. szint", "7. szint"}, {"Arabic", "[]x A", "7 A"}};
  const Ref<Text> title = Build(R"({"Text": {}})")->Get<Text>();
  for (const auto& [language, text, numbered] : cases) {
    ScriptableTextContainer::Instance()->currentLanguage = language;
    title->text = text;
    NumberLevelTitle(*title, 6, /*onOwnLine=*/true);
    EXPECT_EQ(title->text, numbered);
  }
}

TEST_F(ScreensTest, ALevelButtonStandsOutForTheActiveLevelAndTheFinalOnes) {
  using enum room::SingleLevel::LevelState;
  const auto button =
      Build(
          R"({"children": [{"name": "Locked"}, {"name": "Completed", "Animator": {}}, {"name": "Skipped", "Animator": {}},
                             {"name": "Active", "Animator": {}}],
                "ChooseLevelButton": {"buttonStates": ["Locked", "Completed", "Skipped", "Active"]}})")
          ->Get<ChooseLevelButton>();
  RunTicks();
  for (const auto state : {Locked, Completed, Skipped, Active, FinalFinished, FinalSkipped}) {
    room::SingleLevel level;
    level.levelState = state;
    button->SetupLevelButton(0, level);
    RunSeconds(0.2f);
    const bool stands = state == Active || state == FinalFinished || state == FinalSkipped;
    EXPECT_EQ(button->node().Find("Active")->Get<Animator>()->GetBool("Selected"), stands) << EnumName(state);
    EXPECT_EQ(button->node().Find("Active")->IsActiveSelf(), stands) << EnumName(state);
  }
}

}  // namespace
}  // namespace shell
