#pragma once

#include "game.h"

namespace shell {

// PENDING: the help dialog.
class HelpDialog : public Component {
 public:
  static void Describe(Type<HelpDialog>& type);
  static inline Ref<HelpDialog> instance;

  void MiniGameShown() {}

 private:
  void Awake() override { instance = this; }
};

}  // namespace shell
