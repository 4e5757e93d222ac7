#pragma once

#include "game.h"

namespace toolkit {

/// Stands behind the play and restart buttons: once enough of the level is there, it has the intro played.
class KXIntroController final : public Component {
 public:
  static void Describe(Type<KXIntroController>& type);
  static inline Ref<KXIntroController> instance;

  void ButtonClickPlay();
  /// To be called just before the level is restarted.
  void ButtonClickRestartPlay();

  /// What every level's character plays while idle. Entry 26 also answers a tap.
  List<std::string> gamplayAnimations;

 private:
  void Awake() override { instance = this; }
  Routine PlayIntro();
  Routine PlayRestartIntro();

  RoutineHandle playIntroCorutine;
};

}  // namespace toolkit
