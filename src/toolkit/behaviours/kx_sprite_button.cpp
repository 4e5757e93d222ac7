/*
 * Turns touch events on a node into changes of sprite, colour and glow. Two flags hold the state,
 * click for held down and overSp for hovered, and the touch handlers choose the look from them.
 * The glow is a second renderer on a child node, made in Awake if wanted; without it ShowOverlay
 * does nothing.
 */
#include "toolkit/behaviours/kx_sprite_button.h"

#include "platform/graphics/material.h"
#include "room/zoom/zoom_zone_looks.h"

namespace toolkit {

REGISTER(KxSpriteButton) {
  FIELDS(spriteRenderer, dontShow, dontChangeSprite, normalSprite, normalSpriteColor, pressedSprite, pressedSpriteColor,
         overSprite, overSpriteColor, useAdditive, skipAddingZoomZoneMaterial, additiveMaterial, additiveSprite,
         addittiveColor, onMouseEnter, onMouseExit);
}

void KxSpriteButton::Awake() {
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
  if (!spriteRenderer) return LogError("KX: There is no sprite renderer component!");
  if (useAdditive) CreateOverlay();
}

void KxSpriteButton::CreateOverlay() {
  const Ref<Node> overlay = CreateNode(node().name + "_additive", node());
  additiveRenderer = overlay->Add<SpriteRenderer>();
  if (skipAddingZoomZoneMaterial) overlay->Add<room::SkipAddingZoomZoneMaterial>();
  additiveRenderer->sortingLayer = spriteRenderer->sortingLayer;
  // One above the sprite in the same layer, so that the glow is drawn over it.
  additiveRenderer->sortingOrder = spriteRenderer->sortingOrder + 1;
  additiveRenderer->material = additiveMaterial;
  additiveRenderer->sprite = additiveSprite;
  additiveRenderer->color = addittiveColor;
  ShowOverlay(false);
}

void KxSpriteButton::OnEnable() {
  if (!dontShow) Rest();
}

void KxSpriteButton::ShowOverlay(bool on) {
  if (additiveRenderer) additiveRenderer->node().SetActive(on);
}

void KxSpriteButton::Show(const Sprite& sprite, Color color) {
  // The glow is not held back by dontChangeSprite, since it goes through ShowOverlay.
  if (dontChangeSprite || !spriteRenderer) return;
  spriteRenderer->sprite = sprite;
  spriteRenderer->color = color;
}

void KxSpriteButton::Rest() {
  click = overSp = false;
  ShowOverlay(false);
  Show(normalSprite, normalSpriteColor);
}

void KxSpriteButton::OnTouchEnter() {
  // Entering while held changes nothing, not even overSp, so a release after it returns to the
  // normal look.
  if (click) return;
  onMouseEnter.InvokeEvents();
  ShowOverlay(true);
  overSp = true;
  if (overSprite) Show(overSprite, overSpriteColor);
}

void KxSpriteButton::OnTouchDown() {
  click = true;
  ShowOverlay(false);
  Show(pressedSprite, pressedSpriteColor);
}

void KxSpriteButton::OnTouchUp() {
  // A release counts only after a press. Sliding off cancels the press, because OnTouchExit clears
  // click through Rest.
  if (!std::exchange(click, false)) return;
  if (!overSp) return Rest();
  ShowOverlay(true);
  Show(overSprite ? overSprite : normalSprite, overSpriteColor);
}

void KxSpriteButton::OnTouchExit() {
  onMouseExit.InvokeEvents();
  Rest();
}

}  // namespace toolkit
