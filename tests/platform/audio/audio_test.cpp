/*
 * Tests how long a source plays, mixer transitions and loading by label. Most tests need no audio
 * device; one opens SDL's dummy driver and queries the mixer channels directly.
 */
#include <SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/loop.h"
#include "support/scene_test.h"

namespace platform {
namespace {

class AudioTest : public SceneTest {
 protected:
  // Half a second long.
  Ref<AudioSource> source =
      Build(R"({"AudioSource": {"clip": "tests/catalogue/shed.sox.json#TestHum", "group": "Music"}})")
          ->Get<AudioSource>();
};

TEST_F(AudioTest, PlaysForItsLengthNotCountingPauses) {
  source->Play();
  RunTicks(20);
  source->Pause();
  RunTicks(100);
  source->Resume();
  // 20 + 9 is one tick short of the clip's 30.
  RunTicks(9);
  EXPECT_TRUE(source->IsPlaying());
  RunTicks();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopRestsInTheBackgroundAndEndsWithItsNode) {
  source->loop = true;
  source->Play();
  SendBackground(true);
  EXPECT_FALSE(source->IsPlaying());
  SendBackground(false);
  RunSeconds(2);
  EXPECT_TRUE(source->IsPlaying());
  source->node().SetActive(false);
  // Play on an inactive node does not start the sound.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SnapshotsBlendFromWhereTheLastOneGot) {
  source->volume = 0.5f;
  Mixer::TransitionTo({{"Music", 0}}, 1);
  RunTicks(30);
  // Starts from the 0.5 reached so far and heads for full volume: 0.75 after half a second, times
  // the source's 0.5.
  Mixer::TransitionTo({}, 1);
  RunTicks(30);
  EXPECT_NEAR(source->Loudness(), 0.375f, 1e-4f);
}

TEST_F(AudioTest, AClipLoadedByLabelReachesTheDevice) {
  // Must come before Speakers is constructed, so that SDL opens the dummy driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Speakers speakers;
  const auto found = Content::Find({"TestShed", "TestSounds"});
  RunTicks();
  const auto loaded = AudioClip::LoadLater(found.Value()->front());
  RunTicks();
  EXPECT_EQ(loaded.Value().Name(), "TestHum");

  source->clip = loaded.Value();
  source->loop = true;
  source->Play();
  // A second Play must not take up another channel.
  source->Play();
  source->volume = 0.5f;
  RunTicks();
  EXPECT_EQ(Mix_Playing(-1), 1);
  // A volume of -1 only queries the channel.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  // The channel must stop at once, without a tick.
  DestroyNow(source);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, AnUnknownSoundIsRefused) {
  EXPECT_THAT(Refusal(R"({"AudioSource": {"clip": "tests/catalogue/shed.sox.json#Buzz"}})"),
              ::testing::HasSubstr("no sound"));
}

}  // namespace
}  // namespace platform
