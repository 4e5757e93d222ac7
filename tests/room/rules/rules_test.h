#pragma once

#include "room/reactions/reaction_controller.h"
#include "room/rules/single_level_controller.h"
#include "support/scene_test.h"

namespace room {

/// A scene with the rule engine and the reaction broadcast, and an ear on the latter.
class RulesTest : public SceneTest {
 protected:
  RulesTest() {
    Build(R"({"InteractableObjectEvents": {}, "ReactionController": {}, "SingleLevelController": {}})");
    ReactionController::instance->hint.Add([this](const std::string& id, CompletionType type) {
      heard.push_back(type == CompletionType::Normal ? id : fmt::format("{} ({})", id, EnumName(type)));
    });
    RunTicks();
  }

  /// The reactions since the last call, joined by commas.
  std::string Heard() { return Join(std::exchange(heard, {}), ", "); }

  SingleLevelController& rules() { return *SingleLevelController::instance; }

 private:
  List<std::string> heard;
};

}  // namespace room
