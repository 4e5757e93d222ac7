/*
 * Ends a skipped slot puzzle: play stops first, then FinishIfActive gets `onSkip`, whereas a win
 * fires `onFinish`.
 */
#include "minigames/slide/slot_tokens.h"

#include "minigames/core/finish_if_active.h"

namespace minigames {

REGISTER(SlotTokens) {
  type.Base<Puzzle>();
  FIELDS(onRotate, onFinish, onSkip);
}

void SlotTokens::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  FinishIfActive(onSkip, /*includeEvents=*/true);
}

}  // namespace minigames
