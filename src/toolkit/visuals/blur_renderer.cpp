/*
 * Draws the room into a texture through a second camera and fades the material that uses it.
 * Showing and hiding both pass through `Switch`, which replaces a running fade, and the camera
 * follows the main one only while the material's alpha is not 0. A second component fits blur
 * strengths to the screen's aspect.
 */
#include "toolkit/visuals/blur_renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/ui/image.h"

namespace toolkit {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

REGISTER(BlurRenderer) {
  FIELDS(blurCamera, blurMaterial, maxTextureSize);
  OPERATIONS(ShowBlur, HideBlur, ShowBlurAndDisableNextHideBlur);
  type.Require("it needs a camera and a material",
               [](const BlurRenderer& self) { return self.blurCamera && self.blurMaterial; });
}

REGISTER(PixelPerfectBlur) {
  FIELDS(m_blurAmount);
  OPERATIONS(SetPixelSize);
}

void BlurRenderer::Start() {
  instance = this;
  // `maxTextureSize` is the width: 1024 on a screen of 2048 by 1536 gives a height of 768.
  const float height = maxTextureSize / Screen::Size().x * Screen::Size().y;
  blurCamera->targetTexture = Texture::Target({static_cast<int>(maxTextureSize), static_cast<int>(height)});
  blurMaterial->texture = blurCamera->targetTexture;
  ShowBlur();
}

void BlurRenderer::LateUpdate() {
  const Ref<Camera> main = Camera::Main();
  if (!main || blurMaterial->color.a == 0) return;
  blurCamera->node().SetPosition(main->node().Position());
  blurCamera->orthographicSize = main->orthographicSize;
}

void BlurRenderer::ShowBlur() {
  if (!blurActive) Switch(true);
}

// A blocked call uses up the block: after `ShowBlurAndDisableNextHideBlur` the first call leaves
// the blur up and the second fades it out.
void BlurRenderer::HideBlur() {
  if (blurActive && hideBlurEnabled) Switch(false);
  hideBlurEnabled = true;
}

void BlurRenderer::ShowBlurAndDisableNextHideBlur() {
  ShowBlur();
  hideBlurEnabled = false;
}

void BlurRenderer::Switch(bool on) {
  blurActive = on;
  fade.Stop();
  fade = StartRoutine(FadeTo(on ? 1 : 0));
}

Routine BlurRenderer::FadeTo(float alpha) {
  // A fade cut off at 0.6 hands over at 0.6, so the reversal does not jump.
  const float start = blurMaterial->color.a;
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += kDeltaTime) {
    blurMaterial->color.a = Lerp(start, alpha, elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop ends without reaching the full share; `LateUpdate` needs an exact 0 to stop
  // following.
  blurMaterial->color.a = alpha;
}

void PixelPerfectBlur::SetPixelSize() {
  const float aspect = Screen::Aspect();
  Material& material = *Get<Image>()->material;
  // The longer side gets the smaller value: an amount of 4 gives 2 and 4 at aspect 2, and 4 and 2
  // at aspect 0.5.
  material.SetFloat("BlurX", aspect > 1 ? m_blurAmount / aspect : m_blurAmount);
  material.SetFloat("BlurY", aspect > 1 ? m_blurAmount : m_blurAmount * aspect);
}

}  // namespace toolkit
