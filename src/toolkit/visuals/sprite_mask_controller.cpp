/*
 * Brings a mask and its target together through a shared controller that remembers the latest of
 * each. Both register at their start, and the controller hands the node to the mask, which covers
 * that node's material on each update while the override is on.
 */
#include "toolkit/visuals/sprite_mask_controller.h"

#include "platform/graphics/material.h"

namespace toolkit {

REGISTER(LinkedAlphaMask) {
  type.Base<AlphaMask>();
  FIELDS(overrideTovk, maskedTransformTovk);
}

REGISTER(SpriteMaskController) { OPERATIONS(RegisterMask, RegisterMaskableObject); }

REGISTER(RegisterMaskable) {}

void LinkedAlphaMask::Start() {
  if (SpriteMaskController::instance) SpriteMaskController::instance->RegisterMask(this);
}

void LinkedAlphaMask::Update() {
  if (!overrideTovk || !maskedTransformTovk) return;
  const auto renderer = maskedTransformTovk->Get<Renderer>();
  if (renderer && renderer->material) Cover(*renderer->material);
}

// A newer mask takes over as the current one, while the older keeps the node it was handed.
void SpriteMaskController::RegisterMask(Ref<LinkedAlphaMask> mask) {
  currentMask = mask;
  if (currentMaskable) mask->maskedTransformTovk = currentMaskable;
}

void SpriteMaskController::RegisterMaskableObject(Ref<Node> trans) {
  currentMaskable = trans;
  if (currentMask) currentMask->maskedTransformTovk = trans;
}

void RegisterMaskable::Start() {
  if (SpriteMaskController::instance) SpriteMaskController::instance->RegisterMaskableObject(node());
}

}  // namespace toolkit
