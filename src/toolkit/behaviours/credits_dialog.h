#pragma once

#include "game.h"

namespace toolkit {

/// The credits, with the developers' unlabelled button that fills the wallet on the seventh click.
class CreditsDialog final : public Component {
 public:
  static void Describe(Type<CreditsDialog>& type);

  void IncrementToCheatButtonClicked();
  void ResetCounter() { counter = 0; }
  void Cheat();

 private:
  void OnEnable() override;

  Ref<Node> buttonIncrement;
  int counter = 0;
};

}  // namespace toolkit
