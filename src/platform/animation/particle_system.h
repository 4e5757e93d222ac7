#pragma once

#include <random>

#include "platform/animation/animated.h"
#include "platform/animation/curve.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

namespace platform {

/// Throws out copies of a sprite, in its node's frame. Fields that are pairs are ranges to draw from.
class ParticleSystem final : public Renderer, private Animated {
 public:
  static void Describe(Type<ParticleSystem>& type);
  void Draw(Painter& painter) const override;

  /// Throws the burst, and emits from now on.
  void Play();
  /// Those in flight live on.
  void Stop() { emitting = false; }
  void Emit(int count);
  int ParticleCount() const { return particles.Count(); }

  float simulationSpeed = 1;
  Color color;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size;
    Color color;
    float lifetime, age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void CollectTextures(std::vector<TexturePtr>& textures) const override;
  void Animate(float seconds) override;
  float Pick(Vec2 range);

  Sprite sprite;
  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;  // of emitting; a loop repeats its burst after it
  float rate = 10;     // a second
  int burst = 0;
  Vec2 area{0};
  Vec2 lifetime{1}, speed{1}, spin{0}, size{1};
  float direction = 90, spread = 360;
  float gravity = 0;
  List<Color> colors;
  Curve sizeOverLife{List<Curve::Key>{{0, 1}}};
  Curve alphaOverLife{List<Curve::Key>{{0.6f, 1}, {1, 0}}};

  List<Particle> particles;
  bool emitting = false;
  float time = 0;
  float owed = 0;
  std::minstd_rand chance;  // its own, so that decoration never changes what a seed deals a puzzle
};

}  // namespace platform
