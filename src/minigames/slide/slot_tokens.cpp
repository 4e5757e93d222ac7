#include "minigames/slide/slot_tokens.h"

namespace minigames {

REGISTER(SlotTokens) {
  type.Base<Puzzle>();
  FIELDS(onRotate, onFinish, onSkip);
}

void SlotTokens::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  if (!IsMiniGameActive()) return;
  onSkip.InvokeEvents();
  FinishCurrentMiniGame();
}

}  // namespace minigames
