#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animation_clip.h"
#include "toolkit/paths/bezier_animation.h"

namespace minigames {

/// Each button sends its symbol along a path to the farthest free slot. A full row in the wrong order starts over.
class KxSymbolsReorderPantry final : public Puzzle {
 public:
  struct SymbolOrder {
    static void Describe(Type<SymbolOrder>& type);
    Ref<Node> button, symbol;
    Ref<Node> used;  // shown over a button whose symbol is placed
    int order = -1;  // the place that it took
  };

  static void Describe(Type<KxSymbolsReorderPantry>& type);
  KxSymbolsReorderPantry() { canPlay = true; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void RestartMg();
  /// Judges the row, once it is full.
  void AllowPlay();

 private:
  void Place(SymbolOrder& entry);
  Routine GoToDestCo();
  void Finish(const KxEventSystem& events);

  List<SymbolOrder> symbolInOrder;
  int startingOrerLayer = 0;
  Ref<BezierCurveTransformAnimation> bezier;  // its last segments end at the slots
  Ref<Node> restartButton, restartGlow;
  KxEventSystem onRestart, onStartMove, onFinishMove, onFinish, onSkip;
  Shared<AnimationClip> finishAnim;

  bool canRestart = false;
  bool finished = false;
  int clicked = 0;  // symbols placed
};

}  // namespace minigames
