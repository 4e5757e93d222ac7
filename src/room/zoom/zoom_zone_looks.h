// Companions that shape how something inside a close-up view fades.
#pragma once

#include "game.h"

namespace room {

/// Keeps its node's own material when the view around it opens, and tells of the opening and closing.
class SkipAddingZoomZoneMaterial final : public Component {
 public:
  static void Describe(Type<SkipAddingZoomZoneMaterial>& type);

  Event<> onOpen, onClose;
};

/// The base of what fades by itself. A fade does not stop one that is running.
class CustomZoomZoneFade : public Component {
 public:
  static void Describe(Type<CustomZoomZoneFade>& type);

  void FadeIn();
  void FadeOut();

  float alpha = 0;
  float fadeSpeed = 0.2f;  // seconds

 protected:
  /// Applies `alpha`.
  virtual void SetAlpha() {}

 private:
  Routine Fade(float from, float to);
};

}  // namespace room
