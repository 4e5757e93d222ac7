/*
 * Plays animations of a puppet rig on numbered tracks and checks bone angles, slot attachments and
 * fired events, then counts the particles of a ParticleSystem. The skeleton fixture holds
 * references into one player and gathers event names in firing order, so a test can compare the
 * whole sequence. Time moves only through RunTicks and RunSeconds, at 60 ticks a second.
 */
#include "platform/animation/particle_system.h"
#include "platform/animation/skeleton_player.h"
#include "support/scene_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class Skeletons : public SceneTest {
 protected:
  Skeletons() {
    tracks.onEvent.Add([this](const std::string& name) { events.push_back(name); });
  }
  // The rig's bone index also addresses the skeleton's bones, so both lists must keep the same
  // order.
  float Angle(std::string_view bone) const { return skeleton.bones[player->rig->BoneIndex(bone)].angle; }
  std::string Shown(std::string_view slot) const { return skeleton.FindSlot(slot)->attachment->name; }
  // Needs an animation on track 0, as the entry is dereferenced unchecked.
  std::string Playing() const { return tracks.Current(0)->animation->name; }

  // Must stay declared before the two references below, which are initialised from it.
  Ref<SkeletonPlayer> player = Build(R"({"SkeletonPlayer": {"rig": "tests/puppet/rig.json"}})")->Get<SkeletonPlayer>();
  Skeleton& skeleton = player->GetSkeleton();
  SkeletonTracks& tracks = player->Tracks();
  List<std::string> events;
};

TEST_F(Skeletons, TakeSlotsAndPivotsFromThePicture) {
  const Rig& rig = *player->rig;
  List<std::string> slots;
  for (const Rig::Slot& slot : rig.slots) slots.push_back(slot.name);
  EXPECT_THAT(slots, ElementsAre("body", "head", "eyes", "hat", "arm"));
  EXPECT_EQ(rig.bones[rig.BoneIndex("arm")].pivot, Vec2(0.5f, 1.6f));
  EXPECT_EQ(rig.bones[rig.BoneIndex("body")].parent, rig.BoneIndex("hips"));
}

TEST_F(Skeletons, ALayerRepeatsWithItsEventsAndASpeedScalesAll) {
  tracks.Play(0, "Idle", false);
  RunTicks(45);
  EXPECT_EQ(Shown("eyes"), "shut");
  EXPECT_NEAR(Angle("body"), 8, 1e-3);
  RunSeconds(3);
  EXPECT_EQ(events.Count(), 3);

  EXPECT_EQ(tracks.Play(0, "Hurry", false)->Duration(), 0.5f);
  // Twice the duration of "Hurry"; without looping, the arm keeps its final angle.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Angle("arm"), 120);
  EXPECT_EQ(events.back(), "Hello");
}

TEST_F(Skeletons, LayersInTurnFollowOneAnotherWithTheirEvents) {
  EXPECT_EQ(tracks.Play(0, "Greet", false)->Duration(), 1.5f);
  RunTicks(18);
  EXPECT_EQ(Angle("arm"), 0);
  EXPECT_THAT(events, ElementsAre("Blinked"));
  // One second in all, with the arm halfway to its final 120.
  RunTicks(42);
  EXPECT_NEAR(Angle("arm"), 60, 0.01);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Angle("arm"), 120);
  EXPECT_THAT(events, ElementsAre("Blinked", "Hello"));
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheRoundAndItsDelay) {
  int rounds = 0;
  tracks.Play(0, "Blink", true)->onComplete.Add([&] { ++rounds; });
  RunTicks(70);
  EXPECT_EQ(rounds, 2);
  tracks.Queue(0, "Wave", false);
  tracks.Queue(0, "Idle", false, 0.5f);
  // "Blink" takes 30 ticks a round, so after 70 ticks the third round ends 20 later. "Wave" then
  // stays for 90 ticks, 30 of which are the delay of "Idle".
  for (const auto& [ticks, name] : {std::pair{19, "Blink"}, {1, "Wave"}, {89, "Wave"}, {1, "Idle"}}) {
    RunTicks(ticks);
    EXPECT_EQ(Playing(), name) << ticks;
  }
  EXPECT_THAT(events, ElementsAre("Blinked", "Blinked", "Blinked", "Hello"));
}

TEST_F(Skeletons, ANewAnimationBlendsInAndTakesBackWhatTheLastOneSet) {
  tracks.Play(0, "Wave", false);
  tracks.Play(1, "Doff", false);
  RunSeconds(1);
  EXPECT_EQ(Shown("hat"), "wool");
  tracks.Clear(1);
  tracks.Play(0, "Blink", true);
  // Half of a 12-tick blend from 120 to 0. The hat is already back, as attachments do not wait for
  // the blend to end.
  RunTicks(6);
  EXPECT_NEAR(Angle("arm"), 60, 0.01);
  EXPECT_EQ(Shown("hat"), "hat");
  // Now the skin supplies "wool", not the cleared track.
  skeleton.SetSkin("winter");
  RunTicks(7);
  EXPECT_EQ(Angle("arm"), 0);
  EXPECT_EQ(Shown("hat"), "wool");
}

using Particles = SceneTest;

TEST_F(Particles, ComeAndGoAtTheSimulationSpeed) {
  const auto system =
      Build(R"({"ParticleSystem": {"burst": 5, "rate": 30, "loop": false, "duration": 0.49, "lifetime": 2,
                                                  "simulationSpeed": 2}})")
          ->Get<ParticleSystem>();
  // 50 ticks at double speed are 1.67 simulated seconds, short of the lifetime of 2, so the burst
  // of 5 and 15 from the rate are all alive. At 80 ticks, 2.67 seconds, the last has expired.
  RunTicks(50);
  EXPECT_EQ(system->ParticleCount(), 20);
  RunTicks(30);
  EXPECT_EQ(system->ParticleCount(), 0);
}

}  // namespace
