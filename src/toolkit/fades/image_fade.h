#pragma once

#include "game.h"

namespace toolkit {

/// Fades its node's image in and out. A fade goes on from wherever the last one got to.
class ImageFade final : public Component {
 public:
  static void Describe(Type<ImageFade>& type);

  void FadeIn();
  void FadeOut();
  void StopFadeCorotuine() { fade.Stop(); }
  /// At once; the fade's progress stays as it is.
  void SetImageAlpha(float alpha);
  float GetMaxAlpha() const { return maxAlpha / 255; }

  float secondsToFade = 0;
  /// From 0 to 255.
  float maxAlpha = 255;

 private:
  Routine Fade(bool in);

  RoutineHandle fade;
  float lerpValue = 0;  // seconds of progress
};

}  // namespace toolkit
