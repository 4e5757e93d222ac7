#pragma once

#include "game.h"

namespace meta {

// PENDING: the live event's leaderboard.
class LiveOpsLeaderBoardDialog : public Component {
 public:
  static inline Static<bool> openedFromLevelDone;
};

}  // namespace meta
