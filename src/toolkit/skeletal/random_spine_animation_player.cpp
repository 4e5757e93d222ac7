/*
 * Starts a repeating timer and then hides its own node. Each tick shows the node of a randomly
 * picked skeleton or, with an empty list, replays its own.
 */
#include "toolkit/skeletal/random_spine_animation_player.h"

namespace toolkit {

constexpr float kFadeSpeed = 0.03f;
// No rig has these, so the node's own skeleton comes back at rest.
constexpr const char* kAnimation = "asdasd";
constexpr const char* kSkin = "Skin";

REGISTER(RandomSpineAnimationPlayer) {
  FIELDS(skeletonAnimations, playRate);
  OPERATIONS(PlayAnim);
}

void RandomSpineAnimationPlayer::Start() {
  // The first wait and the later interval are drawn apart: with 12 to 30, perhaps 14 seconds and
  // then every 25.
  const float firstAfter = Random::Range(playRate.x, playRate.y);
  CallEvery(firstAfter, Random::Range(playRate.x, playRate.y), [this] { PlayAnim(); });
  node().SetActive(false);
}

void RandomSpineAnimationPlayer::PlayAnim() {
  const auto own = Get<KxSkeletonPlayer>();
  if (!skeletonAnimations.empty()) {
    Random::Pick(skeletonAnimations)->node().SetActive(true);
    own->PlayCustomSpineAnimation(false, kFadeSpeed, 0, 0, true, false, true, kAnimation, kSkin, MaskInteraction::None,
                                  1, true);
  } else if (own) {
    // Rewound before the node is shown.
    own->StartFromFrameAndApplyAnim(0);
    node().SetActive(true);
  }
}

}  // namespace toolkit
