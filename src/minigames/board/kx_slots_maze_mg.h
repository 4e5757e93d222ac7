#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animator.h"

namespace minigames {

/// One digit of the maze: groups of three positions, of which one shows. The groups turn together.
class Kx_MazeSlot final : public Component {
 public:
  static void Describe(Type<Kx_MazeSlot>& type);
  void SwitchPositions();
  /// The position that its second group shows.
  int CurrentIndex() const;

 private:
  List<Ref<Node>> positionsInsideSlot;
};

/// Slots whose digits spell a code. Every combination must be spelt once, in any order.
class Kx_SlotsMazeMg final : public Puzzle {
 public:
  struct Combinations {
    static void Describe(Type<Combinations>& type);
    std::string combination, triggerName;
    bool finish = false;
    Ref<Node> animationObject;
    Shared<AnimationClip> moveTokneAnimation;  // input is blocked for its length
  };

  static void Describe(Type<Kx_SlotsMazeMg>& type);
  static inline Ref<Kx_SlotsMazeMg> instance;
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void WinCheck();

 private:
  void Awake() override { instance = this; }

  List<Ref<Node>> elements;
  List<Combinations> combinations;
  KxEventSystem clikEvent, finishEvent, skipEvent;
};

}  // namespace minigames
