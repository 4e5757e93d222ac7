/*
 * Drives the loading panel, the HUD, the countdown and the level buttons in the scene that
 * ShellTest builds, then checks which dialog opens and what can be seen. Much of the state is
 * static and shared: Constants, Prefs, the UIManager's openedDialogs and LevelOrder::instance. A
 * test therefore sets what it depends on before it acts, and loops reset what the round before has
 * left. Open() gives the open dialogs as names joined by spaces, so an empty string means that
 * none is open.
 */
#include "platform/animation/animator.h"
#include "platform/content/documents.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "room/constants.h"
#include "room/levels/level_order.h"
#include "shell/countdown/timer_controller.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/localization/scriptable_text_container.h"
#include "shell/screens/after_level.h"
#include "shell/screens/choose_level_button.h"
#include "shell/screens/choose_level_dialog.h"
#include "shell/screens/gameplay_screen.h"
#include "shell/screens/level_title.h"
#include "shell/screens/loading_panel.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

using room::Constants;

class ScreensTest : public ShellTest {
 protected:
  // The reference stays good as long as the node is in the scene, which holds it after the local
  // Ref is gone. The holders named "Switch", "On" and "Off" are looked up by name later; one
  // "Test" node serves for both remaining holders.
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
  // The order of the rows matters: SortWaitToCreate opens the cinematic the first time and the
  // main menu from then on. AfterLoadProgress appears twice because its answer depends on
  // menuFirst. An empty name means that the load opens nothing.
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
    // Without this, Open() would also list the dialog of the round before.
    UIManager::instance->openedDialogs.clear();
    Constants::showMainMenuOnFirstLoading = menuFirst;
    LoadingPanel::instance->ShowLoading(origin);
    LoadingPanel::instance->HideLoading();
    EXPECT_EQ(Open(), opens) << EnumName(origin);
  }

  UIManager::instance->openedDialogs.clear();
  // The origin is that of the last row, and showMainMenuOnFirstLoading is still true from it. The
  // level being played for the first time is thus the one difference, and it turns "Cinematic"
  // into "MainMenu".
  room::LevelOrder::instance->isActiveLevelPlaying = true;
  LoadingPanel::instance->ShowLoading(SpawnByIndex);
  LoadingPanel::instance->HideLoading();
  EXPECT_EQ(Open(), "MainMenu");
}

TEST_F(ScreensTest, TheFirstHudExplainsTheTutorialBeforeItAppliesAVariant) {
  // The stored index picks the variant, here 1 for state A, but it must have no effect until the
  // dialog has been dealt with.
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
  // The tutorial was completed under variant 3, the one with a switch, so a revival would show in
  // the flag and in the switch alike.
  Prefs::SetString("TutorialCompleted", "asd");
  ShowHud().AfterTutorialDialog();
  EXPECT_FALSE(*Constants::tutorialActive);
  EXPECT_FALSE(FindNode("Switch"));
}

TEST_F(ScreensTest, TheVariantWithASwitchKeepsOnlyItsOwnChoice) {
  GameplayScreen& hud = ShowHud();
  // Arriving from variant 4 must leave nothing stored as disabled. The key set next stands for the
  // player's own choice under variant 3, and that one must survive a detour through variant 5. The
  // steps cannot trade places, since the first half needs the key to be absent.
  hud.TutorialTypeIndex(4);
  hud.TutorialTypeIndex(3);
  EXPECT_FALSE(Prefs::Has("TutorialDisabled"));
  Prefs::SetString("TutorialDisabled", "asd");
  hud.TutorialTypeIndex(5);
  hud.TutorialTypeIndex(3);
  EXPECT_TRUE(Prefs::Has("TutorialDisabled"));
  // With the tutorial disabled, the button that enables it is the one on offer.
  EXPECT_TRUE(FindNode("On"));
}

TEST_F(ScreensTest, ChoosingAnyTutorialVariantStopsARunningCountdownForGood) {
  Constants::timerActive = true;
  Build(R"({"TimerController": {}})");
  GameplayScreen& hud = ShowHud();
  RunSeconds(1);  // the HUD's tutorial dialog, from which a variant is chosen, has opened
  const auto remaining = [] { return TimerController::instance->GetRemainingSeconds(); };
  for (const int variant : {1, 2, 3, 4}) {
    // Each variant starts from the same state: no tutorial, nothing disabled, and the HUD as the
    // sole open dialog. Otherwise the variant before could be what holds the countdown back.
    Constants::tutorialActive = false;
    Prefs::Delete("TutorialDisabled");
    UIManager::instance->openedDialogs = {DialogIDs::GamePlayMenu};
    TimerController::timerStart->Raise(TimeSpan::FromSeconds(60));
    RunSeconds(1);
    // About 59 of the 60 seconds are left by now. Without this check, a countdown that never ran
    // would pass the comparison below.
    ASSERT_LT(remaining(), 59.5) << "the countdown runs before variant " << variant;
    hud.TutorialTypeIndex(variant);
    const double stopped = remaining();
    TimerController::instance->CheckGameplay();  // as when a dialog over the HUD closes
    RunSeconds(2);
    // The values must be exactly equal, as a single tick of countdown would already make a
    // difference.
    EXPECT_EQ(remaining(), stopped) << "variant " << variant;
  }
}

TEST_F(ScreensTest, AnEndedEventsLeaderboardWaitsForAConnection) {
  Constants::showLiveOpsFinishedDialog = true;
  Device::Profile().reachability = Reachability::NotReachable;
  // Being offline must not use up the flag, because the second call relies on it still being set.
  EXPECT_EQ(ChooseDialogAfterLevel(), std::nullopt);
  Device::Profile().reachability = Reachability::MobileData;
  EXPECT_EQ(ChooseDialogAfterLevel(), DialogIDs::LiveOpsLeaderboardDialog);
}

TEST_F(ScreensTest, TheHudsLevelNumberHasALineOfItsOwnInMostLanguages) {
  // The placeholder may also be written "[]x", as in the Arabic row. The Hungarian number stays on
  // the line of its text, although a line of its own is asked for.
  const std::array<const char*, 3> cases[] = {
      {"German", "Level[x]", "Level\n7"}, {"Hungarian", "[x]. szint", "7. szint"}, {"Arabic", "[]x A", "7 A"}};
  const Ref<Text> title = Build(R"({"Text": {}})")->Get<Text>();
  for (const auto& [language, text, numbered] : cases) {
    // The name is set directly, without loading any texts, since the numbering needs no more than
    // that.
    ScriptableTextContainer::Instance()->currentLanguage = language;
    title->text = text;
    // The argument counts from 0, so 6 is shown as 7.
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
    // Final levels borrow the "Active" look, whether finished or skipped; there is no look of
    // their own among the four.
    const bool stands = state == Active || state == FinalFinished || state == FinalSkipped;
    EXPECT_EQ(button->node().Find("Active")->Get<Animator>()->GetBool("Selected"), stands) << EnumName(state);
    EXPECT_EQ(button->node().Find("Active")->IsActiveSelf(), stands) << EnumName(state);
  }
}

// The strip's buttons are set up a few at a time after it opens, so each one must be right whenever it can be seen:
// scrolled to at once, and after a reset of progress while some have not been set up yet.
TEST_F(ScreensTest, AFarLevelButtonIsRightOnceTheStripShowsItAndAfterAReset) {
  using enum room::SingleLevel::LevelState;
  using Worlds = room::SingleLevel::Worlds;
  constexpr int kLevels = 40;
  Build(
      R"({"children": [{"tag": "MainCamera", "Camera": {"orthographicSize": 6.21}}, {"name": "Dialogs", "Canvas": {}}]})");
  room::LevelOrder& order = *room::LevelOrder::instance;
  order.finalLevels.clear();
  for (int i = 0; i < kLevels; ++i) {
    auto level = MakeShared<room::SingleLevel>();
    level->levelName = fmt::format("L{}", i);
    // Worlds count from 1, so the first level gets Location_01 and the last, with index 39, gets
    // Location_40. Each level has a different world here, which exposes a button set up for the
    // wrong level.
    level->levelWorld = static_cast<Worlds>(i % 50 + 1);
    level->levelState = i < 3 ? Completed : i == 3 ? Active : Locked;
    order.finalLevels.push_back(level);
  }
  order.activeLevelIndex = 3;
  const Ref<Node> dialog = Instantiate(Document("ui/level_select/dialog.json"), FindNode("Dialogs"));
  RunTicks(10);  // long enough to make the buttons while it is closed
  dialog->Get<DialogInstance>()->ShowDialog(DialogIDs::ChooseLevel);
  // Two ticks are few enough to leave part of the strip blank.
  RunTicks(2);

  const Ref<Node> items = dialog->FindDescendant("Items");
  const Ref<ScrollBar> bar = items->Parent()->Parent()->Find("Bar")->Get<ScrollBar>();
  // Until a button is set up it keeps its place in the strip, shows nothing and takes no touch.
  for (int i = 1; i < items->ChildCount(); ++i) {
    const Ref<Node> button = items->Child(i);
    // A button gets this name when it is set up, so the ones that still lack it are those to
    // check.
    if (button->name == fmt::format("Level {} btn", i)) continue;
    EXPECT_TRUE(button->IsActiveSelf()) << i;
    EXPECT_FALSE(button->Get<Button>()->IsActiveAndEnabled()) << i;
    for (const Ref<Node>& part : button->Children()) EXPECT_FALSE(part->IsActive()) << i << " " << part->name;
  }
  // Checks one button in full: it can be touched, exactly one look is on, and its number and world
  // fit the level.
  const auto expectShown = [&](int number, const char* look, Worlds world) {
    const Ref<Node> button = items->Find(fmt::format("Level {} btn", number));
    // A failed ASSERT leaves this lambda alone, so the test goes on with the next button.
    ASSERT_TRUE(button) << number;
    EXPECT_TRUE(button->Get<Button>()->IsActiveAndEnabled()) << number;
    for (const char* state : {"Locked", "Completed", "Skipped", "Active"}) {
      EXPECT_EQ(button->Find(state)->IsActive(), std::string_view(state) == look) << number << " " << state;
    }
    EXPECT_EQ(button->Find("Number")->Get<Text>()->text, std::to_string(number));
    const Ref<Node> worlds = button->Find("Worlds");
    for (int child = 0; child < worlds->ChildCount(); ++child) {
      // The children count from 0 and the worlds from 1: Location_40 is child 39.
      EXPECT_EQ(worlds->Child(child)->IsActive(), child == static_cast<int>(world) - 1) << number << " " << child;
    }
  };

  bar->SetValue(1);  // the player flings the strip to its end before the rest have been set up
  // No tick has passed since the jump, so the buttons in view must be set up by the scrolling
  // itself.
  expectShown(kLevels, "Locked", Worlds::Location_40);
  expectShown(kLevels - 9, "Locked", Worlds::Location_31);
  // Level 4 is the active one, yet its look is off once the strip has moved away from it.
  EXPECT_FALSE(items->Find("Level 4 btn/Active")->IsActive());

  // Progress is reset while the middle of the strip is still blank; the last level now has another world.
  for (const auto& level : order.finalLevels) level->levelState = Locked;
  order.finalLevels[0]->levelState = Active;
  // A button that kept its old setup would still show Location_40 at the end of the strip.
  order.finalLevels.back()->levelWorld = Worlds::Location_07;
  order.activeLevelIndex = 0;
  ChooseLevelDialog::instance->UserResetLevels();
  RunSeconds(1);
  expectShown(1, "Active", Worlds::Location_01);
  expectShown(4, "Locked", Worlds::Location_04);
  // Level 20 comes into view for the first time after the reset.
  bar->SetValue(0.5f);
  expectShown(20, "Locked", Worlds::Location_20);
  bar->SetValue(1);
  expectShown(kLevels, "Locked", Worlds::Location_07);
}

}  // namespace
}  // namespace shell
