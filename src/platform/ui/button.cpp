/*
 * Turns pointer events into presses, releases and clicks, and on each update moves a fade and a
 * spring that scales the node. A press sets `held`, which the spring follows, and `Release` clears
 * it on lifting, dragging or disabling.
 */
#include "platform/ui/button.h"

#include "platform/core/motion.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace platform {

constexpr float kSpringStiffness = 900;
constexpr float kSpringDamping = 24;
constexpr float kSpringAtRest = 0.01f;
constexpr float kFadeSeconds = 0.1f;

REGISTER(Button) { FIELDS(interactable, pressedScale, disabledAlpha, onClick, onPress, onRelease); }

bool Button::IsInteractable() const { return interactable && GroupsAllowInput(node()); }

// Starts at the end of the fade, so a button does not fade on appearing.
void Button::OnEnable() { faded = interactable ? 0 : 1; }

void Button::OnDisable() {
  Release();
  ComeToRest();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  held = true;
  // Kept until the spring rests; a second press in mid-spring would otherwise take the shrunken
  // scale for the normal one.
  if (!restScale && pressedScale != 1) restScale = node().LocalScale();
  onPress.Raise();
}

void Button::Release() {
  // Cleared before the event is raised, so one press gives one release even if a handler disables
  // the button.
  if (std::exchange(held, false)) onRelease.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

void Button::Update() {
  const float fadedBefore = faded;
  faded = MoveTowards(faded, interactable ? 0.f : 1.f, kDeltaTime / kFadeSeconds);
  if (faded != fadedBefore) Motion::Note();
  if (!restScale) return;
  Motion::Note();  // the spring is moving until it comes to rest
  depthSpeed += (((held ? 1 : 0) - depth) * kSpringStiffness - depthSpeed * kSpringDamping) * kDeltaTime;
  depth += depthSpeed * kDeltaTime;
  node().SetLocalScale(*restScale * LerpUnclamped(1.f, pressedScale, depth));
  if (!held && std::abs(depth) + std::abs(depthSpeed * kDeltaTime) < kSpringAtRest) ComeToRest();
}

void Button::ComeToRest() {
  if (restScale) node().SetLocalScale(*restScale);
  restScale.reset();
  depth = depthSpeed = 0;
}

}  // namespace platform
