/*
 * Plays the intro, taps, exit and game over of a character on a puppet rig and checks its
 * position, its animation and the reactions heard. A test may change Gameplay() first, then calls
 * Make() with extra fields, triggers the hero and lets simulated time pass. The times checked
 * follow from the walk of 0.8 s and the lengths of the animations.
 */
#include "toolkit/character/kx_character_helper.h"

#include "room/rules/rules_test.h"
#include "toolkit/character/kx_intro_controller.h"
#include "toolkit/skeletal/kx_skeleton_player.h"

using namespace toolkit;
using testing::ElementsAre;

namespace {

/// The puppet as the character. It idles with "Idle" (1.5 s), answers a tap with "Wave" (1 s), and walks in for 0.8 s.
class Character : public room::RulesTest {
 protected:
  Character() {
    // "Wave" ends up at index 26, behind the idles, and is what a tap plays.
    Gameplay() = List<std::string>(26, "Idle");
    Gameplay().push_back("Wave");
  }

  List<std::string>& Gameplay() { return intro->gamplayAnimations; }

  // The fields are pasted in after a comma, so at least one must be given. Gameplay() has to be
  // ready by now, as the hero takes its animations from that list.
  void Make(std::string_view fields) {
    const auto cast = Build(fmt::format(R"({{"children": [
      {{"name": "Goal", "at": [4, 0, 0]}},
      {{"name": "Friend", "KxSkeletonPlayer": {{"rig": "tests/puppet/rig.json", "loop": true}}}},
      {{"name": "Hero", "KxSkeletonPlayer": {{"rig": "tests/puppet/rig.json"}}, "KX_CharacterHelper": {{
        "KX_Character_SkeletAnimation": ".", "CharacterEndPosition": "Goal", "mainCharacterSpeed": 1,
        "outroAnimationName": "Idle", "afterRun": [{{"reactionId": ["ran"]}}],
        "onIntroFinish": [{{"reactionId": ["finishing"]}}], {}}}}}]}})",
                                        fields));
    // A second call builds another hero, and the instance then refers to the new one.
    hero = KX_CharacterHelper::instance;
    companion = cast->Find("Friend");
    RunTicks();
  }

  static std::string Playing(const Node& node) { return node.Get<KxSkeletonPlayer>()->AnimationName(); }
  std::string Playing() const { return Playing(hero->node()); }
  // Calls the handler directly, so the tap reaches the hero even while its collider is off.
  void Tap() { hero->Pressed({}, {hero->node(), hero->Get<Collider>()}); }

  Ref<KXIntroController> intro = Build(R"({"KXIntroController": {}})")->Get<KXIntroController>();
  Ref<KX_CharacterHelper> hero;
  Ref<Node> companion;
};

TEST_F(Character, OnlyAWholeLastPieceChangesSides) {
  // The side is the whole piece after the last underscore: "Wave_R" and a bare "R" change, while
  // "Wave_R_2" ends in "2" and "FAR" merely ends in the letter.
  Gameplay() = {"Wave_R", "Wave_L", "Wave_R_2", "R", "FAR"};
  Make(R"("lookAt": "LEFT")");
  EXPECT_THAT(hero->reactionId, ElementsAre("Wave_L", "Wave_L", "Wave_R_2", "L", "FAR"));
  Make(R"("lookAt": "RIGHT")");
  EXPECT_THAT(hero->reactionId, ElementsAre("Wave_R", "Wave_R", "Wave_R_2", "R", "FAR"));
}

TEST_F(Character, WithAFriendItTurnsToTalkAndBack) {
  Make(R"("introId": ["Blink", "Wave", "Doff", "Hurry", "Blink"], "secondaryCharacter": "Friend",
          "secondaryCharacterIntroId": ["Blink", "Wave"], "secondaryCharacterStartingIdle": "Idle")");
  hero->CallForIntroAnimations();
  hero->CallForIntroSecondaryCharacter();
  RunSeconds(0.4f);
  // Half of the 0.8 s walk has passed, so the hero is halfway to x = 4.
  EXPECT_NEAR(hero->node().Position().x, 2, 0.1);
  RunSeconds(1.25f);  // the second step is cut short at 1.57 s
  EXPECT_EQ(Playing(), "Doff");
  // A negative scale mirrors the hero towards the friend; it must be undone after the talk.
  EXPECT_EQ(hero->node().LocalScale().x, -1);
  EXPECT_EQ(Heard(), "ran, Idle, Idle");
  RunSeconds(1);
  EXPECT_EQ(hero->node().LocalScale().x, 1);
  EXPECT_THAT(Heard(), testing::HasSubstr("finishing"));

  RunSeconds(1.9f);
  EXPECT_EQ(Playing(*companion), "Blink");
  RunSeconds(0.1f);
  // 4.65 s have passed in all. By 5.45 s the friend idles again, so its "Wave" is cut short as
  // well.
  EXPECT_EQ(Playing(*companion), "Wave");
  RunSeconds(0.8f);
  EXPECT_EQ(Playing(*companion), "Idle");
}

TEST_F(Character, ACutEndsTheWalkOfAnIntroOfAnyLengthAndEachListFiresOnce) {
  // After the cut the second step plays, or the idle if the intro has just one.
  for (const auto& [steps, next] :
       {std::pair{R"("Blink")", "Idle"}, {R"("Blink", "Doff")", "Doff"}, {R"("Blink", "Hurry", "Doff")", "Hurry"}}) {
    SCOPED_TRACE(steps);
    Make(fmt::format(R"("introId2": [{}])", steps));
    hero->CallForIntroAnimations();
    RunTicks(5);
    hero->CutIntroAnimsToLevelStart();
    // The hero must be at the goal at once, with no tick in between.
    EXPECT_EQ(hero->node().Position().x, 4);
    EXPECT_EQ(Playing(), next);
    RunSeconds(1);
    EXPECT_EQ(Heard(), "ran, finishing");

    hero->CutIntroAnimsToLevelStart();  // too late: the first idle animation plays
    RunTicks(5);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(Heard(), "");
    // Keeps this hero out of the next round, which builds its own.
    hero->node().SetActive(false);
  }
}

TEST_F(Character, ATapReturnsToTheIdleButDoesNotEndTheIntro) {
  Make(R"("introId2": ["Blink", "Idle", "Doff"])");
  hero->CallForIntroAnimations();
  // The walk has just ended, so the tap falls within the steps of the intro.
  RunSeconds(0.9f);
  Tap();
  EXPECT_EQ(Playing(), "Wave");
  RunSeconds(1.3f);
  // 2.2 s have passed: the intro moved on behind the tap and plays its last step.
  EXPECT_EQ(Playing(), "Doff");

  RunSeconds(1);
  Tap();
  EXPECT_FALSE(hero->Get<Collider>()->IsEnabled());
  RunSeconds(0.8f);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_TRUE(hero->Get<Collider>()->IsEnabled());
}

TEST_F(Character, NoTapDisturbsTheExit) {
  // The first idle must differ from the exit's "Idle", or the check below could not tell them
  // apart.
  Gameplay()[0] = "Blink";
  Make(R"("introId2": ["Blink"])");
  // One tap comes before the exit and one during it; neither may replace its animation.
  Tap();
  hero->Outro();
  RunSeconds(0.3f);
  Tap();
  RunSeconds(1.05f);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(Heard(), "");
  RunSeconds(0.1f);
  EXPECT_EQ(Heard(), "NPC_entered_door");
  EXPECT_FALSE(hero->node().IsActive());
  // The last reaction still arrives, although the hero is inactive by now.
  RunSeconds(0.1f);
  EXPECT_EQ(Heard(), "Finish level");
}

TEST_F(Character, TheEndOfATapDoesNotUndoGameOver) {
  Make(R"("introId2": ["Blink"])");
  Tap();
  hero->GameOver();
  // Long enough for the "Wave" of 1 s to end and for its follow-up to do harm.
  RunSeconds(3);
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(hero->Get<Collider>()->IsEnabled());
}

}  // namespace
