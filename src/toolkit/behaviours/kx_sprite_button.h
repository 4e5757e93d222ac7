#pragma once

#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/physics.h"
#include "toolkit/events/kx_event_system.h"

namespace toolkit {

/// Gives a sprite with a collider the looks of a button: normal, pressed and hovered, the last with a glow over it.
class KxSpriteButton final : public Component, public TouchListener {
 public:
  static void Describe(Type<KxSpriteButton>& type);

  void OnTouchEnter() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchExit() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void CreateOverlay();
  void ShowOverlay(bool on);
  void Show(const Sprite& sprite, Color color);
  void Rest();

  Ref<SpriteRenderer> spriteRenderer;
  bool dontShow = false;  // leaves the look alone when enabled
  bool dontChangeSprite = false;
  Sprite normalSprite, pressedSprite, overSprite;
  Color normalSpriteColor, pressedSpriteColor, overSpriteColor;

  bool useAdditive = false;
  bool skipAddingZoomZoneMaterial = true;
  Shared<Material> additiveMaterial;
  Sprite additiveSprite;
  Color addittiveColor;
  KxEventSystem onMouseEnter, onMouseExit;

  bool click = false, overSp = false;
  Ref<SpriteRenderer> additiveRenderer;
};

}  // namespace toolkit
