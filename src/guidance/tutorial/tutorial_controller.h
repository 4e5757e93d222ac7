#pragma once

#include "game.h"

namespace guidance {

// PENDING: the tutorial.
class TutorialController : public Component {
 public:
  static void Describe(Type<TutorialController>& type);
  static inline Ref<TutorialController> instance;

  static bool IsTutorialActive() { return false; }
  void LevelLoaded(const std::string& lvlName) { levelName = lvlName; }
  void TutorialCompleted() {}
  void ZoomZoneOpened(const std::string& /*name*/) {}

  std::string levelName;

 private:
  void Awake() override { instance = this; }
};

}  // namespace guidance
