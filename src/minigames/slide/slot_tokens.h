#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// What the puzzles share whose tokens are children of their slots and may each end on one of several.
class SlotTokens : public Puzzle {
 public:
  static void Describe(Type<SlotTokens>& type);
  void MiniGameSkipped(const std::string& miniGameId) override;

 protected:
  /// A record's `currentParent` is its slot, and `finialPosition` the slots on which it counts as placed.
  template <class Token>
  void WinCheck(const List<Token>& tokens) {
    if (!tokens.All([](const Token& token) { return token.finialPosition.Contains(token.currentParent); })) return;
    canPlay = false;
    onFinish.InvokeEvents();
    ReportWin();
  }
  static bool IsOccupied(const Node& slot) { return slot.ChildCount() > 0; }

  KxEventSystem onRotate;

 private:
  KxEventSystem onFinish, onSkip;
};

}  // namespace minigames
