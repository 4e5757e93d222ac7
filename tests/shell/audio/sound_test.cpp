/*
 * Exercises the sound manager and the mixer in a scene with a handful of clips. Begin() builds
 * both, Source() gives the audio source of a sound, and Snapshot() tells which mixer snapshot is
 * in force. The tests cover the set of recipes, the choice of snapshot, fades, the cycle of
 * footsteps, the change of level sounds and a delayed loop. Preferences a test needs must be
 * stored before Begin().
 */
#include "platform/content/documents.h"
#include "platform/storage/prefs.h"
#include "room/reactions/reaction_event.h"
#include "shell/audio/mixer_controller.h"
#include "shell/audio/sound_manager.h"
#include "support/scene_test.h"

namespace shell {
namespace {

using enum SoundItem;

class SoundTest : public SceneTest {
 protected:
  // Each snapshot sets the mixer parameter "Id" to a number of its own, so reading that parameter
  // identifies the snapshot. Only the three clips listed here are loaded at the start.
  static SoundManager& Begin() {
    Build(R"({"MixerController": {"standardSnapshot": {"Id": 1}, "musicOffSnapshot": {"Id": 2},
        "soundOffSnapshot": {"Id": 3}, "allOffSnapshot": {"Id": 4}, "allOnGameplayOff": {"Id": 5},
        "soundOnGameplayOff": {"Id": 6}, "soundOffGameplayOn": {"Id": 7}}})");
    Build(R"({"SoundManager": {"uiSoundClips": ["sounds/interface.sox.json#Countdown_Level",
        "sounds/footsteps.sox.json#Step_Hard_Surface_1", "sounds/footsteps.sox.json#Step_Hard_Surface_4"]}})");
    RunTicks();
    return *SoundManager::instance;
  }
  static AudioSource& Source(SoundItem item) { return *SoundManager::instance->GetSoundFromID(item); }
  static float Snapshot() {
    // The wait lets a change of snapshot finish; a value between two ids would fail the exact
    // comparison.
    RunSeconds(0.35f);
    return Mixer::Volume("Id");
  }
};

TEST_F(SoundTest, EverySoundHasARecipeAndEveryRecipeASound) {
  List<SoundItem> unheard = EnumValues<SoundItem>();
  for (const char* file : {"interface", "footsteps", "puzzles", "things", "music"}) {
    for (const auto& [name, clip] : Document(fmt::format("sounds/{}.sox.json", file)).Members()) {
      const auto item = ParseEnum<SoundItem>(name);
      // Remove takes each sound off the list once, so a recipe fails if its name is no known sound
      // or if it has appeared before. What is left has no recipe.
      EXPECT_TRUE(item && unheard.Remove(*item)) << name;
    }
  }
  EXPECT_THAT(unheard, testing::ElementsAre(Sound1, Sound2, fx1, fx2, fx3, fx4, fx5, temp, temp2, contact_run_cycle));
}

TEST_F(SoundTest, StoredSwitchesAndGameplayChooseTheSnapshot) {
  Prefs::SetString("SetUpSoundFirstTime", "sss");
  Prefs::SetString("SoundOn", "sss");
  SoundManager& sounds = Begin();
  MixerController& mixer = *MixerController::instance;
  // Sound starts on and music off, outside gameplay, which gives 6. Gameplay then selects 2 and
  // music 1; an advertisement mutes everything with 4, and its end restores 1. Turning sound off
  // gives 7, leaving gameplay 3, and sound on again 5. Each step builds on the state left by those
  // before it, so their order matters.
  const std::pair<std::function<void()>, float> steps[] = {{[] {}, 6},
                                                           {[&] { mixer.GamePlayStarted(); }, 2},
                                                           {[&] { sounds.SetMusic(true); }, 1},
                                                           {[&] { mixer.BlockSoundsForAds(); }, 4},
                                                           {[&] { mixer.UnblockSoundsForAds(); }, 1},
                                                           {[&] { sounds.SetSound(false); }, 7},
                                                           {[&] { mixer.GamePlayEnded(); }, 3},
                                                           {[&] { sounds.SetSound(true); }, 5}};
  for (const auto& [step, snapshot] : steps) {
    step();
    EXPECT_EQ(Snapshot(), snapshot);
  }
}

TEST_F(SoundTest, AReactionFadesInAndOutAndLeavesTheVolume) {
  Begin().PlayReactionSound({.soundItem = Countdown_Level,
                             .soundVolume = 0.8f,
                             .fadeInSound = true,
                             .fadeOutSound = true,
                             .fadeInSoundLength = 1,
                             .fadeOutSoundAfter = 2,
                             .fadeOutSoundLength = 1});
  // The samples fall every half second: 0.4 is halfway through the fade-in, 0.8 holds from 1 to 2
  // seconds, and 0.4 at 2.5 is halfway through the fade-out.
  for (const float volume : {0.4f, 0.8f, 0.8f, 0.8f, 0.4f}) {
    RunSeconds(0.5f);
    EXPECT_NEAR(Source(Countdown_Level).volume, volume, 0.03f);
  }
  // At 3.1 seconds the fade is over. The source must have its full volume back, or the next play
  // would be silent.
  RunSeconds(0.6f);
  EXPECT_FALSE(Source(Countdown_Level).IsPlaying());
  EXPECT_NEAR(Source(Countdown_Level).volume, 0.8f, 1e-5f);
}

TEST_F(SoundTest, FootstepsGoRoundInFours) {
  SoundManager& sounds = Begin();
  for (int step = 0; step < 5; ++step) {
    // contact_run_cycle has no clip of its own but stands for four steps in turn, so steps 0 and 4
    // play the first and step 3 the fourth. The second and third are not loaded, yet must still
    // advance the cycle and stop the sound before them.
    sounds.PlayReactionSound({.soundItem = contact_run_cycle, .stopOtherSounds = true});
    EXPECT_EQ(Source(Step_Hard_Surface_1).IsPlaying(), step % 4 == 0);
    EXPECT_EQ(Source(Step_Hard_Surface_4).IsPlaying(), step == 3);
  }
}

TEST_F(SoundTest, ANewLevelReplacesTheLastOnesSoundsEvenInMidFade) {
  SoundManager& sounds = Begin();
  sounds.LoadSoundsForLevel("Workshop");
  RunTicks(5);
  EXPECT_EQ(Source(Door_Open).group, "LevelSounds");
  // The fade is under way when its sound is replaced and then removed. The two seconds below run
  // past its end, so a fade still using the old source would show up.
  sounds.FadeOutSound(Door_Open, 1);
  sounds.LoadSoundsForLevel("Workshop");
  sounds.LoadSoundsForLevel("Nowhere");
  RunSeconds(2);
  EXPECT_FALSE(sounds.GetSoundFromID(Door_Open));
  // Clips given to the manager itself do not belong to a level and survive the change.
  EXPECT_TRUE(sounds.GetSoundFromID(Countdown_Level));
}

TEST_F(SoundTest, ALoopSwitchedOffWithinItsDelayNeverStarts) {
  Begin();
  const auto node = Build(R"({"PlayStopSoundZZ": {"soundIDZZ": "Countdown_Level", "loopSound": true, "delay": 1}})");
  // The first pass switches the node off before its delay of one second is over, so two seconds
  // later nothing plays. The second lets the loop start, the third stops it.
  for (const bool on : {false, true, false}) {
    node->SetActive(on);
    RunSeconds(2);
    EXPECT_EQ(Source(Countdown_Level).IsPlaying(), on);
  }
}

}  // namespace
}  // namespace shell
