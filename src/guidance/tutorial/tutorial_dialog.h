#pragma once

#include "game.h"

namespace guidance {

/// The dialog that opens the tutorial. Closing it hands over to the stored variant.
class TutorialDialog final : public Component {
 public:
  static void Describe(Type<TutorialDialog>& type);

  void CloseDialog();

 private:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace guidance
