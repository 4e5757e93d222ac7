#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/skeleton_tracks.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// Plays and draws a rig, in the world or on a canvas.
class SkeletonPlayer : public Renderer, private Animated {
 public:
  static void Describe(Type<SkeletonPlayer>& type);

  /// Builds the skeleton and its tracks, unless they are there. Creation and the two accessors do so unasked.
  void Initialize(bool force = false);
  bool IsBuilt() const { return built != nullptr; }
  Skeleton& GetSkeleton() { return Build().skeleton; }
  SkeletonTracks& Tracks() { return Build().tracks; }

  const std::string& AnimationName() const { return animationName; }
  /// Starts it on track 0 with `loop`, unless it already plays so. "" clears the track; an unknown name is only stored.
  void SetAnimationName(std::string name);
  /// Empties the tracks and puts the skeleton at rest.
  void ClearState();

  /// Moves time on, times `timeScale`, and applies the pose.
  void Advance(float seconds);
  void Apply();
  void Draw(Painter& painter) const override;

  Shared<Rig> rig;
  bool loop = false;
  float timeScale = 1;
  /// Taken up when the skeleton is built.
  std::string initialSkinName;
  /// Stops time; the pose is still drawn.
  bool freeze = false;
  /// Multiplies the skeleton's own colour, for content and clips to set.
  Color color;

 protected:
  void Awake() override { Initialize(); }
  void OnEnable() override;
  void OnDisable() override;
  void CollectTextures(std::vector<TexturePtr>& textures) const override;
  /// Whether building starts `animationName`.
  virtual bool PlaysUnasked() const { return true; }
  /// The pose is set and not yet drawn.
  virtual void OnApplied() {}

  std::string animationName;

 private:
  struct Built {
    Skeleton skeleton;
    SkeletonTracks tracks;
  };

  Built& Build();
  void Animate(float seconds) override;

  std::shared_ptr<Built> built;
};

}  // namespace platform
