/*
 * Opens and closes dialogs through the hub and checks what remains open, who hears the back key
 * and where the player ends up. AddDialog() supplies dialogs with one-second animations and
 * PressBack() a whole key stroke, while the fixture's base provides the manager. The later tests
 * cover the return from the shop, the check for players from before the battle pass, and the
 * timing of the level intro.
 */
#include "platform/input/input_feed.h"
#include "platform/storage/prefs.h"
#include "room/constants.h"
#include "room/input/input_manager.h"
#include "shell/dialogs/back_key.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/loading_panel.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

using room::Constants;

class DialogHubTest : public ShellTest {
 protected:
  using enum DialogIDs;
  /// Gives its content, which stays on when it closes, as that of an animated dialog does for a moment.
  static Ref<Node> AddDialog(std::string_view fields) {
    // The doubled braces are fmt's escapes for single ones; fields lands inside DialogInstance.
    // The content returned is the grandchild of the root, below the animated node.
    const auto root = Build(fmt::format(R"({{"DialogInstance": {{{}}}, "children": [{{"children": [{{"UiRect": {{}}}}],
        "Animator": {{"states": {{"ShowDialog": {{"length": 1}}, "CloseDialog": {{"length": 1}}}}}}}}]}})",
                                        fields));
    RunTicks();
    return root->Child(0)->Child(0);
  }

  // Press and release get a tick each, because a dialog closes on the release only if it was open
  // at the press.
  static void PressBack() {
    InputFeed::PressKey(Key::Back);
    RunTicks();
    InputFeed::ReleaseKey(Key::Back);
    RunTicks();
  }
};

TEST_F(DialogHubTest, TheRoomIsShieldedUntilTheLastDialogCloses) {
  AddDialog(R"("dialogInstanceId": "PauseDialog")");
  AddDialog(R"("dialogInstanceId": "RewardDialog")");
  // PauseDialog is shown twice but listed once, so a single close is enough for it.
  for (const auto id : {PauseDialog, RewardDialog, PauseDialog}) ShowDialog(id);
  EXPECT_EQ(Open(), "PauseDialog RewardDialog");
  CloseDialog(PauseDialog);
  EXPECT_TRUE(FindNode("Blocker"));
  CloseDialog(RewardDialog);
  EXPECT_FALSE(FindNode("Blocker"));
}

TEST_F(DialogHubTest, TheBackKeyClosesOnlyADialogThatSawItGoDown) {
  AddDialog(R"("dialogInstanceId": "PauseDialog", "openDialogsOnClose": ["MainMenu"])");
  InputFeed::PressKey(Key::Back);
  RunTicks();
  // The dialog opens between press and release, so this release must not close it.
  ShowDialog(PauseDialog);
  InputFeed::ReleaseKey(Key::Back);
  RunTicks();
  EXPECT_EQ(Open(), "PauseDialog");

  // While a native full-screen view is up, the back key is not the dialogs' to handle.
  Constants::nativeFullscreenShown = true;
  PressBack();
  EXPECT_EQ(Open(), "PauseDialog");
  Constants::nativeFullscreenShown = false;
  PressBack();
  EXPECT_EQ(Open(), "MainMenu");
}

TEST_F(DialogHubTest, AClosingDialogHearsNoBackKey) {
  const Ref<Node> content = AddDialog(R"("dialogInstanceId": "RewardDialog")");
  int heard = 0;
  ListenToBackKey(content->First<Component>(), [&] { ++heard; });
  ShowDialog(RewardDialog);
  room::InputManager::instance->systemBackButton.Raise();
  CloseDialog(RewardDialog);
  // The content is still active here, so the listener must go by the closing of the dialog and not
  // by the state of its node.
  room::InputManager::instance->systemBackButton.Raise();
  EXPECT_EQ(heard, 1);
}

TEST_F(DialogHubTest, TheShopReturnsToTheDialogThatOpenedIt) {
  ShowDialog(PauseDialog);
  // The dialog to return to is noted at this call, so it must come while PauseDialog is still
  // open. CloseShop() then closes both shop pages and reopens it.
  UIManager::instance->ShopIsOpening(ButtonAction::ShopOpenedFrom::LastOpenedDialog);
  CloseDialog(PauseDialog);
  for (const auto page : {MainShopDialog, HintsShopDialog}) ShowDialog(page);
  UIManager::instance->CloseShop();
  EXPECT_EQ(Open(), "PauseDialog");
}

TEST_F(DialogHubTest, OnlyAPlayerFromBeforeTheBattlePassIsDeniedIt) {
  const auto restart = [] {
    DestroyNow(UIManager::instance);
    // The flag is preset to true, so a false afterwards can only come from the new manager.
    Constants::newBattlePassUser = true;
    Build(R"({"UIManager": {}})");
    EXPECT_FALSE(UIManager::instance->firstTimeUser);
    return *Constants::newBattlePassUser;
  };
  EXPECT_TRUE(UIManager::instance->firstTimeUser);
  EXPECT_TRUE(restart());
  // Without this mark the stored data looks like that of a player who last played before the
  // battle pass, who is not a first-time user either.
  Prefs::Delete("BattlePassChecked");
  EXPECT_FALSE(restart());
}

TEST_F(DialogHubTest, TheIntroIsCountedFromTheCallUnlessTheLoadOutlastsIt) {
  // The intro ends three seconds after the call if loading takes one. A load of four seconds
  // outlasts that, so the three seconds count from its end: 4 + 3 = 7.
  for (const auto [load, end] : {std::pair{1.f, 3.f}, {4.f, 7.f}}) {
    // The first pass ends with this menu open, and the second must start without it.
    CloseDialog(GamePlayMenu);
    LoadingPanel::loadingShown = true;
    UIManager::instance->ContinueOnboardingPlayLvlIntro(3);
    RunSeconds(load);
    EXPECT_EQ(Open(), "");
    LoadingPanel::loadingShown = false;
    // The checks stand 0.1 seconds before and after the end: for the first case at 2.9 and 3.1.
    RunSeconds(end - load - 0.1f);
    EXPECT_EQ(Open(), "Cinematic");
    RunSeconds(0.2f);
    EXPECT_EQ(Open(), "GamePlayMenu");
  }
}

}  // namespace
}  // namespace shell
