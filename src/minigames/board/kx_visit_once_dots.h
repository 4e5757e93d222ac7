#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// One dot, a child of its controller. A tap brings the token here from a neighbour.
class KX_VisitOnceDots final : public Stepping<MiniGameInputController> {
 public:
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<KX_VisitOnceDots> dot;
  };

  static void Describe(Type<KX_VisitOnceDots>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  /// Restarts the puzzle shortly, if every neighbour was found visited.
  Routine CheckRestart();

  bool isVisited = false;
  bool activeStat = false;  // the token stands here
  int visitedNeighborCount = 0;
  List<Slot> neighbor;
  Ref<Node> mycolor;

 private:
  Routine MoveDot(Vec3 startPos, Vec3 endPos, float duration);
};

/// A walk that must visit every dot once and end on the final one. A dead end or an early arrival starts it over.
class KX_VisitOnceDotsController final : public Puzzle {
 public:
  static void Describe(Type<KX_VisitOnceDotsController>& type);
  static inline Ref<KX_VisitOnceDotsController> instance;
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishMinigame(true); }
  void WinCheck();
  void RestartMG();
  void FinishMinigame(bool includeEvents);

 private:
  friend class KX_VisitOnceDots;
  void Awake() override { instance = this; }

  List<Ref<KX_VisitOnceDots>> dots;  // the first is the start
  Ref<KX_VisitOnceDots> finalDot;
  Ref<Node> movingObject, startPosition, restartButton;
  float movementTime = 0.25f;
  KxEventSystem onFinish, onReset, onClick;
  RoutineHandle restart;
};

}  // namespace minigames
