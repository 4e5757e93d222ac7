#pragma once

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

/// Hides its node, then at a random but fixed interval shows it again: with one of `skeletonAnimations`, or when there
/// are none, playing its own animation.
class RandomSpineAnimationPlayer final : public Component {
 public:
  static void Describe(Type<RandomSpineAnimationPlayer>& type);

  void PlayAnim();

 private:
  void Start() override;

  List<Ref<SkeletonPlayer>> skeletonAnimations;
  Vec2 playRate{12, 30};  // the least and the most seconds
};

}  // namespace toolkit
