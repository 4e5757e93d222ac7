#pragma once

#include "game.h"

namespace guidance {

/// The letterbox over a level's intro. A tap cuts the intro short.
class CinematicDialog final : public Component {
 public:
  static void Describe(Type<CinematicDialog>& type);
  static inline Ref<CinematicDialog> instance;

  void ClickedButtonCinematic();

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;

  Ref<Node> upHolder, downHolder;  // of the two bars
};

}  // namespace guidance
