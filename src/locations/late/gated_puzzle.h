#pragma once

#include "minigames/core/puzzle.h"

namespace locations {

/// What the puzzles of locations 45 and 47 share: one move at a time with input blocked, a verdict after each, and a
/// skip that shows the solution and reports at once.
class GatedPuzzle : public Puzzle {
 public:
  static void Describe(Type<GatedPuzzle>& type);
  void Pressed(Vec3 position, const Hit& hit) final;
  void MiniGameSkipped(const std::string& miniGameId) final;

 protected:
  bool IsReady() const { return canPlay && canClick; }
  void BeginMove();
  void EndMove(bool solved);
  /// Straight and at an even pace.
  static Routine MoveIn(Ref<Node> piece, Vec3 worldPosition, float seconds);
  static Routine MoveAtSpeed(Ref<Node> piece, Vec3 worldPosition, float speed);

  bool canClick = true;

 private:
  /// A press with both gates open. Its hit may be empty.
  virtual void Take(Vec3 position, const Hit& hit) = 0;
  virtual void ShowSolution() {}

  KxEventSystem onFinish, onSkipped;
};

}  // namespace locations
