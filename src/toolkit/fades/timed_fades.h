// Fades of the interface that take a set time. Their `maxAlpha` runs from 0 to 255.
#pragma once

#include "game.h"

namespace toolkit {

class TimedFade : public Component {
 public:
  static void Describe(Type<TimedFade>& type);

  void FadeIn() { Replace(Rise()); }
  void FadeOut() { Replace(Fall()); }
  void StopFadeCorotuine() { fade.Stop(); }
  float GetMaxAlpha() const { return maxAlpha / 255; }

  float secondsToFade = 0;
  float maxAlpha = 0;

 protected:
  /// Seconds into the fade.
  float lerpValue = 0;

 private:
  /// What comes before the first step.
  virtual Routine Prepare(bool rising) = 0;
  virtual void Show(float alpha) = 0;
  void Replace(Routine next);
  Routine Rise();
  Routine Fall();

  RoutineHandle fade;
};

/// Fades its node's canvas group all the way, after a delay. It is fully shown whenever it is enabled.
class FadeInOutCanvasGroup final : public TimedFade {
 public:
  static void Describe(Type<FadeInOutCanvasGroup>& type);
  void SetCanvasGroupAlpha(float alpha);

  float fadeOffsetInterval = 0;

 private:
  void OnEnable() override { Show(GetMaxAlpha()); }
  Routine Prepare(bool rising) override;
  void Show(float alpha) override { SetCanvasGroupAlpha(alpha); }
};

/// Fades its node's image. Each fade goes on from the progress that the last one reached.
class ImageFade final : public TimedFade {
 public:
  static void Describe(Type<ImageFade>& type);
  /// Leaves the progress as it is.
  void SetImageAlpha(float alpha);

 private:
  Routine Prepare(bool rising) override;
  void Show(float alpha) override;

  Color tempColor;  // the image's, as the fade began
};

}  // namespace toolkit
