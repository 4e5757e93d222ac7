#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/clip_runner.h"

namespace platform {

/// Plays a single clip, with no states.
class ClipPlayer final : public Component, private Animated {
 public:
  static void Describe(Type<ClipPlayer>& type);

  /// Plays `clip` from its start.
  void Play();
  bool IsPlaying() const { return runner.IsPlaying(); }

  Shared<AnimationClip> clip;
  bool playOnEnable = true;
  float speed = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { SetAnimating(*this, false); }
  void Animate(float seconds) override;

  ClipRunner runner;
};

}  // namespace platform
