#pragma once

#include "game.h"

namespace platform {
class SpriteRenderer;
}

namespace toolkit {

/// Fades its node's sprite and those below it. Each fade stops the one before.
class KxSpriteFader final : public Component {
 public:
  enum class State { FadeIn, FadeOut, Idle };
  static void Describe(Type<KxSpriteFader>& type);

  void FadeIn(bool startFromCurrentAlpha) { Fade(State::FadeIn, startFromCurrentAlpha); }
  void FadeOut(bool startFromCurrentAlpha) { Fade(State::FadeOut, startFromCurrentAlpha); }
  /// A fall takes `fadeInDuration` and a rise `fadeOutDuration`.
  void SetSpriteAlpha(float val);
  void SetFadeInAlpha(float value) { fadeInAlpha = value; }
  void SetFadeOutAlpha(float value) { fadeOutAlpha = value; }
  /// Brings a running fade to its end at once.
  void Finish() { fade.Finish(); }

  bool fadeChildren = true, fadeInactiveChildren = false;
  bool disableAfterFadeOut = false;
  /// A fade of an inactive node happens at once, and switching the node off completes a running one.
  bool fadeWhenInactive = false;
  float fadeInDuration = 0, fadeInAlpha = 1;
  float fadeOutDuration = 0, fadeOutAlpha = 0;
  State currentState = State::Idle;

 private:
  struct Child {
    Ref<SpriteRenderer> spriteRenderer;
    float startAlpha;
  };

  void OnDisable() override;
  /// Stops the running fade and lists the sprites, each starting from `startAlpha` or else from where it is.
  bool Prepare(std::optional<float> startAlpha);
  void Fade(State direction, bool startFromCurrentAlpha);
  Routine FadeAndSettle(State direction);
  Routine BlendTo(float alpha, float duration);
  void Show(float alpha, float t);
  void Settle(State direction);
  float EndAlpha(State direction) const { return direction == State::FadeIn ? fadeInAlpha : fadeOutAlpha; }

  List<Child> children;
  RoutineHandle fade;
};

}  // namespace toolkit
