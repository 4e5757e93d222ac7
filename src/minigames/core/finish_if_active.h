#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Ends the current mini-game, after `onFinish` if that is asked for. Nothing happens unless one is active.
inline void FinishIfActive(KxEventSystem& onFinish, bool includeEvents) {
  if (!IsMiniGameActive()) return;
  if (includeEvents) onFinish.InvokeEvents();
  FinishCurrentMiniGame();
}

}  // namespace minigames
