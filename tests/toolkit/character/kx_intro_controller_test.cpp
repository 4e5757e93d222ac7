/*
 * Checks when the play and restart buttons lead to the HUD or to the cinematic. The hub, the
 * panel, the loader and the controller are kept disabled, so each test sets their fields by hand
 * and calls the controller directly. The dialogs asked for are collected in "shown", in order.
 */
#include "toolkit/character/kx_intro_controller.h"

#include "room/levels/level_manager.h"
#include "shell/dialogs/ui_manager.h"
#include "shell/screens/loading_panel.h"
#include "support/scene_test.h"
#include "toolkit/character/kx_character_helper.h"

using namespace toolkit;
using shell::DialogIDs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class IntroController : public SceneTest {
 protected:
  IntroController() {
    Build(R"({"Kx_GamePlayHelper": {}, "KxSkeletonPlayer": {"rig": "tests/puppet/rig.json"}, "KX_CharacterHelper": {
              "KX_Character_SkeletAnimation": ".", "CharacterEndPosition": ".", "introId2": ["Idle"]}})");
    // The members are initialised before this body, so the hub exists already.
    hub->showDialog.Add([this](DialogIDs id) { shown.push_back(id); });
    panel->playIntro = true;
  }

  /// Created but never started, so that it needs nothing around it.
  template <class T>
  static Ref<T> Dormant() {
    const Ref<T> component = Build("{}")->Add<T>();
    component->SetEnabled(false);
    return component;
  }

  Ref<shell::UIManager> hub = Dormant<shell::UIManager>();
  Ref<shell::LoadingPanel> panel = Dormant<shell::LoadingPanel>();
  Ref<room::LevelManager> loader = Dormant<room::LevelManager>();
  Ref<KXIntroController> intro = Dormant<KXIntroController>();
  List<DialogIDs> shown;
};

TEST_F(IntroController, PlayWaitsForTheFifthHolderAndShowsTheHudWhenNoIntroIsDue) {
  panel->playIntro = false;
  loader->holdersLoaded = 4;
  intro->ButtonClickPlay();
  // The second press while waiting must not bring up a second HUD.
  intro->ButtonClickPlay();
  RunTicks(5);
  EXPECT_THAT(shown, IsEmpty());
  loader->holdersLoaded = 5;
  RunTicks();
  EXPECT_THAT(shown, ElementsAre(DialogIDs::GamePlayMenu));
}

TEST_F(IntroController, ARestartStartsTheIntroUnlessItHasBegun) {
  loader->holdersLoaded = 7;
  intro->ButtonClickRestartPlay();
  // The cinematic is due between 1.7 s and 1.9 s after the press.
  RunSeconds(1.7f);
  EXPECT_THAT(shown, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(shown, ElementsAre(DialogIDs::Cinematic));

  intro->ButtonClickRestartPlay();
  // This is longer than the delay of the first start, so a second cinematic would have shown up.
  RunSeconds(2);
  EXPECT_THAT(shown, ElementsAre(DialogIDs::Cinematic));
}

}  // namespace
