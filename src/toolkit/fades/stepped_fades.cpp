/*
 * Changes opacities by `fadeSpeed` on each update, so a fade's length is counted in frames and not
 * in seconds. Beginning a fade puts the alphas on their start value and sets `direction`; `Update`
 * then steps them until the first one reaches the end, clears `direction` and calls the hook of
 * the subclass. Subclasses hand out pointers into live components, which are fetched anew for each
 * use and must not be kept.
 */
#include "toolkit/fades/stepped_fades.h"

#include "platform/core/motion.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace toolkit {
namespace {

void SetAll(const List<float*>& alphas, float value) {
  for (float* alpha : alphas) *alpha = value;
}

void AddToAll(const List<float*>& alphas, float amount) {
  for (float* alpha : alphas) *alpha += amount;
}

}  // namespace

REGISTER(SteppedFade) { FIELDS(fadeSpeed, FadeInOnEnable, DisableAfterFadeOut); }

REGISTER(FadeInOutImage) {
  type.Base<SteppedFade>();
  FIELDS(fadeOnlySelected, images, AnimatorFade, alpha, fadeInMax);
  OPERATIONS(FadeInImage, FadeOutImage, SetImageAlpha, FadeImage, GetComponentsOnObject);
}

REGISTER(FadeInOutSprite) {
  type.Base<SteppedFade>();
  FIELDS(ActivateColliderAfterFadeIn, DeactivateColliderAfterFadeOut);
  OPERATIONS(FadeInSprite, FadeOutSprite, SetSpriteAlpha, FadeSprite);
  // Data can call the same method by either name.
  type.Operation("AddSpriteAlpha", &FadeInOutSprite::FadeSprite);
}

REGISTER(FadeInOutText) {
  type.Base<SteppedFade>();
  OPERATIONS(FadeInText, FadeOutText, SetTextColor, SetOutLineColor, FadeText, FadeOutline);
}

void SteppedFade::BeginFadeIn() {
  SetAll(Alphas(), 0);
  FadeInBegins();
  direction = 1;
}

void SteppedFade::BeginFadeOut() {
  // A fade-out starts from full opacity, wherever the alphas were before.
  SetAll(Alphas(), Opaque());
  direction = -1;
}

void SteppedFade::OnEnable() {
  if (FadeInOnEnable) BeginFadeIn();
}

void SteppedFade::Update() {
  if (direction == 0) return;
  const List<float*> alphas = Alphas();
  // `direction` stays set here, so the fade carries on once there is something to fade.
  if (alphas.empty()) return;

  Motion::Note();
  // From 0 to 1 at the default 0.03 takes 34 updates: 33 steps give about 0.99, and the next
  // passes 1. The overshoot is not clamped here; `FadeInOutImage` sets the exact value in its
  // hook.
  AddToAll(alphas, static_cast<float>(direction) * fadeSpeed);
  if (direction > 0 && *alphas[0] >= Opaque()) {
    direction = 0;
    FadeInEnded();
  } else if (direction < 0 && *alphas[0] <= 0) {
    direction = 0;
    if (DisableAfterFadeOut) node().SetActive(false);
    // The hook runs even when the node has just been switched off.
    FadeOutEnded();
  }
}

void FadeInOutImage::SetImageAlpha(float value) { SetAll(Alphas(), value); }

void FadeInOutImage::FadeImage(float amount) { AddToAll(Alphas(), amount); }

void FadeInOutImage::GetComponentsOnObject() {
  // Unless `fadeOnlySelected` is set, this replaces whatever the list held. It reads the first
  // child, which therefore has to exist.
  if (!fadeOnlySelected) images = node().Child(0)->GetAllInChildren<Image>();
}

void FadeInOutImage::OnEnable() {
  if (AnimatorFade) SetImageAlpha(alpha);
  // The images must be gathered before the base class may begin a fade-in, as that sets their
  // alphas to 0.
  if (images.empty()) GetComponentsOnObject();
  SteppedFade::OnEnable();
}

void FadeInOutImage::Update() {
  SteppedFade::Update();
  // Coming after the base class's step, the animator's value is the one that stays.
  if (AnimatorFade) SetImageAlpha(alpha);
}

List<float*> FadeInOutImage::Alphas() const {
  List<float*> alphas;
  for (const Ref<Image>& image : images) alphas.push_back(&image->color.a);
  return alphas;
}

void FadeInOutSprite::SetSpriteAlpha(float value) { SetAll(Alphas(), value); }

void FadeInOutSprite::FadeSprite(float amount) { AddToAll(Alphas(), amount); }

List<float*> FadeInOutSprite::Alphas() const {
  const auto sprite = Get<SpriteRenderer>();
  return sprite ? List<float*>{&sprite->color.a} : List<float*>();
}

void FadeInOutSprite::FadeInBegins() {
  // The hook is called as the fade-in begins, so the collider is already on while the sprite is
  // still faint.
  if (const auto collider = Get<BoxCollider>(); collider && ActivateColliderAfterFadeIn) collider->SetEnabled(true);
}

void FadeInOutSprite::FadeOutEnded() {
  if (const auto collider = Get<BoxCollider>(); collider && DeactivateColliderAfterFadeOut) collider->SetEnabled(false);
}

void FadeInOutText::SetTextColor(float value) {
  if (const auto text = Get<Text>()) text->color.a = value;
}

void FadeInOutText::SetOutLineColor(float value) {
  if (const auto text = Get<Text>()) text->outlineColor.a = value;
}

void FadeInOutText::FadeText(float amount) {
  if (const auto text = Get<Text>()) text->color.a += amount;
}

void FadeInOutText::FadeOutline(float amount) {
  if (const auto text = Get<Text>()) text->outlineColor.a += amount;
}

List<float*> FadeInOutText::Alphas() const {
  const auto text = Get<Text>();
  // The text comes first and so decides when the fade ends. The outline starts from the same value
  // and takes the same steps.
  return text ? List<float*>{&text->color.a, &text->outlineColor.a} : List<float*>();
}

}  // namespace toolkit
