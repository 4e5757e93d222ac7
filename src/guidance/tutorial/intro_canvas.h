#pragma once

#include "game.h"

namespace guidance {

/// Covers the first load with an intro, which can be skipped once the level behind it is ready.
class IntroCanvas final : public Component {
 public:
  static void Describe(Type<IntroCanvas>& type);

  void IntroVideoClicked();
  void SkipIntro();

 private:
  void Update() override;

  Ref<Node> skipBtn;
  bool didActuallyStartLoading = false;
  bool canShowSkipButton = false;
};

}  // namespace guidance
