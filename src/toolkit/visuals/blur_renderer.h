// The blurred copy of the room that dialogs are shown over.
#pragma once

#include "game.h"

namespace platform {
class Camera;
struct Material;
}  // namespace platform

namespace toolkit {

/// Has a camera draw into the blur material, and fades that in and out. The blur starts shown.
class BlurRenderer final : public Component {
 public:
  static void Describe(Type<BlurRenderer>& type);
  static inline Ref<BlurRenderer> instance;

  void ShowBlur();
  void HideBlur();
  /// Keeps the blur up while one dialog hands over to the next.
  void ShowBlurAndDisableNextHideBlur();

 private:
  void Start() override;
  /// Keeps the blur camera on the view of the main one.
  void LateUpdate() override;
  void Switch(bool on);
  Routine FadeTo(float alpha);

  Ref<Camera> blurCamera;
  Shared<Material> blurMaterial;
  float maxTextureSize = 1024;
  bool blurActive = false, hideBlurEnabled = true;
  RoutineHandle fade;
};

/// Makes the blur of its node's image equally strong in both directions, whatever the screen's shape.
class PixelPerfectBlur final : public Component {
 public:
  static void Describe(Type<PixelPerfectBlur>& type);
  void SetPixelSize();

 private:
  void Start() override { SetPixelSize(); }

  float m_blurAmount = 0;
};

}  // namespace toolkit
