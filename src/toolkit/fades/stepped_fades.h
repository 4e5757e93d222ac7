// Fades that change the opacity by a fixed amount each frame.
#pragma once

#include "game.h"

namespace platform {
class Image;
}

namespace toolkit {

class SteppedFade : public Component {
 public:
  static void Describe(Type<SteppedFade>& type);

  float fadeSpeed = 0.03f;
  bool FadeInOnEnable = false, DisableAfterFadeOut = false;

 protected:
  void BeginFadeIn();
  void BeginFadeOut();
  void OnEnable() override;
  void Update() override;

 private:
  /// The opacities that step together; the first decides when a fade ends.
  virtual List<float*> Alphas() const = 0;
  virtual float Opaque() const { return 1; }
  virtual void FadeInBegins() {}
  virtual void FadeInEnded() {}
  virtual void FadeOutEnded() {}

  int direction = 0;
};

/// Fades the images in its node's first child, or those that data lists.
class FadeInOutImage final : public SteppedFade {
 public:
  static void Describe(Type<FadeInOutImage>& type);

  void FadeInImage() { BeginFadeIn(); }
  void FadeOutImage() { BeginFadeOut(); }
  void SetImageAlpha(float value);
  void FadeImage(float amount);
  void GetComponentsOnObject();

  bool fadeOnlySelected = false;
  List<Ref<Image>> images;
  /// An animator drives `alpha`, which then overrides the fades.
  bool AnimatorFade = false;
  float alpha = 0;
  float fadeInMax = 1;

 private:
  void Start() override { GetComponentsOnObject(); }
  void OnEnable() override;
  void Update() override;
  List<float*> Alphas() const override;
  float Opaque() const override { return fadeInMax; }
  void FadeInEnded() override { SetImageAlpha(fadeInMax); }
  void FadeOutEnded() override { SetImageAlpha(0); }
};

/// Fades its node's sprite, and may switch its box collider with it.
class FadeInOutSprite final : public SteppedFade {
 public:
  static void Describe(Type<FadeInOutSprite>& type);

  void FadeInSprite() { BeginFadeIn(); }
  void FadeOutSprite() { BeginFadeOut(); }
  void SetSpriteAlpha(float value);
  void FadeSprite(float amount);

  bool ActivateColliderAfterFadeIn = false, DeactivateColliderAfterFadeOut = false;

 private:
  List<float*> Alphas() const override;
  void FadeInBegins() override;
  void FadeOutEnded() override;
};

/// Fades its node's text and the text's outline.
class FadeInOutText final : public SteppedFade {
 public:
  static void Describe(Type<FadeInOutText>& type);

  void FadeInText() { BeginFadeIn(); }
  void FadeOutText() { BeginFadeOut(); }
  void SetTextColor(float value);
  void SetOutLineColor(float value);
  void FadeText(float amount);
  void FadeOutline(float amount);

 private:
  List<float*> Alphas() const override;
};

}  // namespace toolkit
