#pragma once

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

/// Lets bound events drive one skeleton. It begins with the rig's "Idle", looping.
class KX_SpineController final : public Component {
 public:
  /// Animations that follow one another for ever, in order or at random.
  struct AnimationLoop {
    struct AnimationData {
      static void Describe(Type<AnimationData>& type);

      std::string animationName;
      float animationDuration = 0;  // seconds until the next entry
      bool loop = false;
    };

    static void Describe(Type<AnimationLoop>& type);

    bool random = false;
    List<AnimationData> animations;
  };

  static void Describe(Type<KX_SpineController>& type);

  // `stopLoop` ends the running `AnimationLoop`.

  /// Once, from its start.
  void PlayAnimation(std::string animationName, bool stopLoop = true);
  /// One that already loops is not restarted.
  void PlayAnimationLoop(std::string animationName, bool stopLoop = true);
  /// Swaps back to what played before.
  void PlayPrevious(bool stopLoop = true);
  void AddNextAnimation(std::string animationName, bool stopLoop = true);
  void AddNextAnimationLoop(std::string animationName, bool stopLoop = true);

  void StartAnimationLoop(int index);
  void StopAnimationLoop() { animationLoopCoroutine.Stop(); }

  void SetFlip(bool mirrored);
  /// Mirrors the node, playing `flipAnimation` in between.
  void Flip();
  void SetLoop(bool value);
  void SetOrder(int order);
  void SetAlpha(float alpha);
  /// "#rrggbb", "#rrggbbaa" or a colour's name; anything else makes the skeleton invisible.
  void SetColor(const std::string& hex);
  void SetTimeScale(float value) { skeleton->timeScale = value; }
  void SetSkin(const std::string& skinName) { skeleton->GetSkeleton().SetSkin(skinName); }

 private:
  void Awake() override;
  void Start() override;
  void Remember(bool nextLoops, bool stopLoop);
  void Queue(const std::string& animationName, bool loop, bool stopLoop);
  Routine RunLoop(AnimationLoop loop);

  Ref<KxSkeletonPlayer> skeleton;  // by default its own node's
  std::string flipAnimation;
  List<AnimationLoop> animationLoops;

  std::optional<std::string> previousAnimation;
  bool previousAnimationLoop = false;
  std::string currentAnimation;
  RoutineHandle animationLoopCoroutine;
};

}  // namespace toolkit
