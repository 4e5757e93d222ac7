#pragma once

#include <gmock/gmock.h>

#include "platform/engine.h"

/// A fresh launch with an empty scene, simulated time and a fixed seed. A fault that the test did not take fails it.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  /// Builds a packed node tree in the scene. Its components are enabled; they start with the next tick.
  static platform::Ref<platform::Node> Build(std::string_view json, platform::Ref<platform::Node> parent = {});
  /// Why the tree is refused; empty when it is not.
  static std::string Refusal(std::string_view json);
  static void RunTicks(int count = 1);
  static void RunSeconds(float seconds);
};
