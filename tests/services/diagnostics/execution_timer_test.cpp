/*
 * Moves real time by hand and compares reports: a lone total without checkpoints, otherwise each
 * checkpoint's own span, where the unnamed second one is called Checkpoint1.
 */
#include "services/diagnostics/execution_timer.h"

#include "support/scene_test.h"

namespace services {
namespace {

using ExecutionTimerTest = SceneTest;

TEST_F(ExecutionTimerTest, CheckpointsShowTheTimeSinceTheOneBefore) {
  ExecutionTimer timer("Load");
  Time::PassRealTime(1);
  EXPECT_EQ(timer.Report(), "Load: 1000 ms.");
  timer.Flash("Read");
  Time::PassRealTime(2);
  timer.Flash();
  EXPECT_EQ(timer.Report(), "Load:\nTotal: 3000 ms.\nRead: 1000 ms.\nCheckpoint1: 2000 ms.");
}

}  // namespace
}  // namespace services
