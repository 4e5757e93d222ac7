// Small components that drive one visual thing each.
#pragma once

#include "game.h"

namespace platform {
struct Material;
}

namespace toolkit {

/// Shows its nodes one at a time, as the frames of an animation.
class SpriteAnimation final : public Component {
 public:
  static void Describe(Type<SpriteAnimation>& type);

  /// From the first frame. Without `loop` the last one stays.
  void PlayAnimation();
  void ActivateOnly(int id);

 private:
  void Awake() override;
  Routine ShowFrames();

  float timeBetweenSprites = 0;
  List<Ref<Node>> spritesArray;
  bool playOnAwake = false, loop = false;
};

/// Ramps the pace of its node's particles.
class ParticleSpeedChange final : public Component {
 public:
  static void Describe(Type<ParticleSpeedChange>& type);
  void ChangeSpeed() { StartRoutine(Ramp()); }

 private:
  Routine Ramp();

  float newSpeed = 1;
  float time = 1;
};

/// Feeds a wave material from fields that an animator can key.
class ShaderScript final : public Component {
 public:
  static void Describe(Type<ShaderScript>& type);

 private:
  void Update() override;

  Shared<Material> mat;
  float speed = 0, frequency = 0.302f, amplitude = 0.46f;
};

}  // namespace toolkit
