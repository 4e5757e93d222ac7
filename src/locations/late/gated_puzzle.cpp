/*
 * Runs the press, move and skip flow for derived puzzles, which supply Take and may supply
 * ShowSolution; a move that starts with BeginMove must end with EndMove, or canClick stays false
 * and later presses never reach Take.
 */
#include "locations/late/gated_puzzle.h"

#include "platform/animation/tween.h"

namespace locations {

REGISTER(GatedPuzzle) {
  type.Base<Puzzle>();
  FIELDS(onFinish, onSkipped);
}

void GatedPuzzle::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  if (IsReady()) Take(position, hit);
}

void GatedPuzzle::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  ShowSolution();
  onSkipped.InvokeEvents();
  ReportWin();
}

void GatedPuzzle::BeginMove() {
  canClick = false;
  BlockInput();
}

void GatedPuzzle::EndMove(bool solved) {
  canClick = true;
  // Closed before input is unblocked, so no press reaches Take after the solving move.
  if (solved) canPlay = false;
  UnblockInput();
  if (!solved) return;
  onFinish.InvokeEvents();
  ReportWin();
}

Routine GatedPuzzle::MoveIn(Ref<Node> piece, Vec3 worldPosition, float seconds) {
  co_await TweenMove(piece, worldPosition, seconds).SetEase(Ease::Linear);
}

Routine GatedPuzzle::MoveAtSpeed(Ref<Node> piece, Vec3 worldPosition, float speed) {
  return MoveIn(piece, worldPosition, Distance(piece->Position(), worldPosition) / speed);
}

}  // namespace locations
