/*
 * Ties a rig's skeleton and tracks to the scene: it builds both as one unit, moves them on while
 * enabled, and draws the result. Time comes in through `Animate`, goes to the tracks in `Advance`,
 * and reaches the skeleton in `Apply`. The accessors build on demand, whereas `Apply` and `Draw`
 * do nothing until something is built.
 */
#include "platform/animation/skeleton_player.h"

namespace platform {

REGISTER(SkeletonPlayer) {
  type.Base<Renderer>();
  FIELDS(rig, animationName, loop, timeScale, initialSkinName, freeze, color);
  OPERATIONS(SetAnimationName, ClearState);
  type.Require("a rig is needed", [](const SkeletonPlayer& player) { return bool(player.rig); });
  type.Require("animationName and initialSkinName must be the rig's", [](const SkeletonPlayer& player) {
    // With no rig this one passes, so that just the first requirement reports it.
    return !player.rig || ((player.animationName.empty() || player.rig->FindAnimation(player.animationName)) &&
                           (player.initialSkinName.empty() || player.rig->skins.contains(player.initialSkinName)));
  });
}

void SkeletonPlayer::Initialize(bool force) {
  if (built && !force) return;
  built.reset(new Built{Skeleton(rig), SkeletonTracks(rig)});
  // SetSkin faults on an unknown name, so one that the rig lacks is passed over here.
  if (rig->skins.contains(initialSkinName)) built->skeleton.SetSkin(initialSkinName);
  if (!animationName.empty() && PlaysUnasked()) built->tracks.Play(0, animationName, loop);
}

void SkeletonPlayer::SetAnimationName(std::string name) {
  SkeletonTracks& tracks = Tracks();
  animationName = std::move(name);
  if (animationName.empty()) return tracks.Clear(0);
  const SkeletonTracks::Entry* playing = tracks.Current(0);
  // An animation that has ended is still current, so naming it again does not restart it, unless
  // ClearState has emptied the track. An unknown name leaves the present one playing.
  if (!playing || playing->animation->name != animationName || playing->loop != loop)
    tracks.Play(0, animationName, loop);
}

void SkeletonPlayer::ClearState() {
  Tracks().ClearAll();
  GetSkeleton().ResetPose();
}

void SkeletonPlayer::Advance(float seconds) {
  Tracks().Advance(seconds * timeScale);
  Apply();
}

void SkeletonPlayer::Apply() {
  // Held here, since a listener may have the skeleton rebuilt.
  const std::shared_ptr<Built> applied = built;
  if (!applied) return;
  applied->tracks.Apply(applied->skeleton);
  OnApplied();
}

void SkeletonPlayer::Draw(Painter& painter) const {
  if (built) built->skeleton.Draw(painter, color);
}

void SkeletonPlayer::CollectTextures(std::vector<TexturePtr>& textures) const {
  Renderer::CollectTextures(textures);
  if (!rig) return;
  for (const Rig::Slot& slot : rig->slots) {
    // Takes in attachments that are not shown now, since a swap or a skin can bring them up later.
    for (const Rig::Attachment& attachment : slot.attachments) {
      if (attachment.sprite && std::ranges::find(textures, attachment.sprite.GetTexture()) == textures.end()) {
        textures.push_back(attachment.sprite.GetTexture());
      }
    }
  }
}

void SkeletonPlayer::OnEnable() {
  Renderer::OnEnable();
  SetAnimating(*this, true);
}

void SkeletonPlayer::OnDisable() {
  Renderer::OnDisable();
  SetAnimating(*this, false);
}

SkeletonPlayer::Built& SkeletonPlayer::Build() {
  Initialize();
  return *built;
}

void SkeletonPlayer::Animate(float seconds) {
  // `freeze` is looked at here alone: a direct call of Advance still moves time.
  if (!freeze) Advance(seconds);
}

}  // namespace platform
