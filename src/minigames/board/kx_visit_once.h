/*
 * Holds a graph of dots, the walk's current position on it and two gates, canClick and canReset,
 * that hold off presses and restarts during a move. A dot is known by its index in the list, which
 * is what tokenIndex stores and GetClickDotId returns.
 */
#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// A walk from dot to dot that must use every line once, or every dot once. Getting stuck starts it over.
class KxVisitOnce final : public Puzzle {
 public:
  enum class VisitType { Visit_Line_Once, Visit_Dot_Once };
  struct NeighborState {
    static void Describe(Type<NeighborState>& type);
    // Read from the node itself, so two entries that share one line agree on it.
    bool IsDrawn() const { return connectingLine->IsActiveSelf(); }
    Ref<Node> neighbor, connectingLine;
  };
  struct Slot {
    static void Describe(Type<Slot>& type);
    Ref<Node> dot, dotGlow;
    List<NeighborState> neighbor;
    // Decides nothing in line mode, though OnClick sets it there too.
    bool isVisited = false;
  };

  static void Describe(Type<KxVisitOnce>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { FinishMinigame(true); }
  void ResetMg();
  void FinishMinigame(bool includeEvents);

 private:
  void Start() override;
  bool VisitsDots() const { return visitType == VisitType::Visit_Dot_Once; }
  int GetClickDotId(Ref<Node> dot) const;
  bool IsOpen(const NeighborState& way) const;
  bool IsSolved() const;
  void OnClick(int index);
  Routine Travel(int index, float lineSeconds);
  void WinCheck();
  void FadeOutLines();

  VisitType visitType = VisitType::Visit_Line_Once;
  bool dontUseToken = false;
  float movementTime = 0.25f;
  Ref<Node> token;
  // Taken from the token's parent in Start, unless dontUseToken is set.
  int tokenIndex = 0;
  List<Slot> neighbor;
  KxEventSystem onClick, onFinish, onReset, onStartMove, onEndMove;
  // The dot ResetMg returns to.
  int tokenDefaultIndex = 0;
  bool canClick = false, canReset = false;
};

}  // namespace minigames
