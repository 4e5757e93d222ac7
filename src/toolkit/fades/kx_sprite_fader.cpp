/*
 * Blends a captured list of sprites, each from its own start alpha, to one shared end alpha.
 * `Prepare` has to come first, as it stops the running blend and fills the list that `Show` writes
 * to. `BlendTo` then advances once a frame, and for fades in and out `Settle` sets the exact end
 * and goes back to idle.
 */
#include "toolkit/fades/kx_sprite_fader.h"

#include "platform/graphics/sprite_renderer.h"

namespace toolkit {

REGISTER(KxSpriteFader) {
  FIELDS(fadeChildren, fadeInactiveChildren, disableAfterFadeOut, fadeWhenInactive, fadeInDuration, fadeInAlpha,
         fadeOutDuration, fadeOutAlpha);
  OPERATIONS(FadeIn, FadeOut, SetSpriteAlpha, SetFadeInAlpha, SetFadeOutAlpha);
}

bool KxSpriteFader::Prepare(std::optional<float> startAlpha) {
  // This test comes before anything is stopped, so a refused call leaves a running fade alone.
  if (!Get<SpriteRenderer>() && (node().ChildCount() == 0 || !fadeChildren)) {
    LogError("KX: KxSpriteFader doesn't have SpriteRenderer attached! - {}", node().name);
    return false;
  }
  StopAllRoutines();
  const Search search = fadeInactiveChildren ? Search::IncludeInactive : Search::ActiveOnly;
  children.clear();
  for (const auto& sprite :
       fadeChildren ? node().GetAllInChildren<SpriteRenderer>(search) : node().GetAll<SpriteRenderer>()) {
    children.push_back({sprite, startAlpha.value_or(sprite->color.a)});
  }
  return true;
}

void KxSpriteFader::Fade(State direction, bool startFromCurrentAlpha) {
  // These starts ignore the configured end alphas: a fade-out begins at 1 even if `fadeInAlpha` is
  // 0.5.
  const float fullStart = direction == State::FadeIn ? 0 : 1;
  if (!Prepare(startFromCurrentAlpha ? std::nullopt : std::optional(fullStart))) return;
  if (node().IsActive()) {
    fade = StartRoutine(FadeAndSettle(direction));
  } else if (fadeWhenInactive) {
    Settle(direction);
  }
}

void KxSpriteFader::SetSpriteAlpha(float val) {
  if (!Prepare(std::nullopt)) return;
  const auto own = Get<SpriteRenderer>();
  // The node's own sprite picks the duration for the whole list; without one, the comparison
  // starts from 0.
  fade = StartRoutine(BlendTo(val, (own ? own->color.a : 0) > val ? fadeInDuration : fadeOutDuration));
}

Routine KxSpriteFader::FadeAndSettle(State direction) {
  currentState = direction;
  co_await BlendTo(EndAlpha(direction), direction == State::FadeIn ? fadeInDuration : fadeOutDuration);
  Settle(direction);
}

Routine KxSpriteFader::BlendTo(float alpha, float duration) {
  for (float elapsed = 0; elapsed <= duration;) {
    // Time advances before the alpha is shown, so with a duration of 1 and frames of 0.4 the steps
    // are 0.4, 0.8 and 1.2.
    elapsed += kDeltaTime;
    Show(alpha, elapsed / duration);
    co_await EndOfFrame();
  }
}

void KxSpriteFader::Show(float alpha, float t) {
  for (const Child& child : children) {
    // A sprite destroyed during the fade is skipped.
    if (child.spriteRenderer) child.spriteRenderer->color.a = Lerp(child.startAlpha, alpha, t);
  }
}

void KxSpriteFader::Settle(State direction) {
  // The state goes idle before the node may be switched off below, or `OnDisable` would settle the
  // same fade again.
  currentState = State::Idle;
  Show(EndAlpha(direction), 1);
  if (direction == State::FadeOut && disableAfterFadeOut) node().SetActive(false);
}

void KxSpriteFader::OnDisable() {
  if (fadeWhenInactive && currentState != State::Idle) Settle(currentState);
}

}  // namespace toolkit
