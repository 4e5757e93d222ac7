#pragma once

#include "game.h"

namespace meta {

struct LiveOpsTimeScore {
  float maxtime = 0;
  int score = 0;
};

// PENDING: the rest of a live event's settings.
class LiveOpsField {
 public:
  bool eventActive = false;
  int scoreForSkippedLevel = 0, scoreForRepeatLevel = 0, scoreMinimum = 0;
  List<LiveOpsTimeScore> scoresScheme;
};

}  // namespace meta
