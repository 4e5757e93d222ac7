/*
 * Gives each test simulated time and the same random seed, and advances the loop by whole ticks.
 */
#include "support/scene_test.h"

#include "platform/loop.h"

using namespace platform;

SceneTest::SceneTest() {
  Time::Simulate(true);
  Random::Seed(1);
}

SceneTest::~SceneTest() {
  // Shutting down first means that faults raised during the teardown are still counted.
  Shutdown();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

Ref<Node> SceneTest::Build(std::string_view json, Ref<Node> parent) { return Instantiate(Json::Parse(json), parent); }

std::string SceneTest::Refusal(std::string_view json) {
  try {
    CheckTree(Json::Parse(json));
  } catch (const ContentError& error) {
    return error.what();
  }
  return {};
}

void SceneTest::RunTicks(int count) {
  for (int i = 0; i < count; ++i) Tick();
}

void SceneTest::RunSeconds(float seconds) { RunTicks(static_cast<int>(TicksFor(seconds))); }
