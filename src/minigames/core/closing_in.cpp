/*
 * Moves pieces towards their goals frame by frame for a given time.
 */
#include "minigames/core/closing_in.h"

namespace minigames {
namespace {

constexpr float kSharePerSecond = 0.5f;

}  // namespace

Routine CloseIn(List<Approach> approaches, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += kDeltaTime;
    for (const auto& [piece, goal] : approaches) {
      // The goal is read anew each frame, so one that moves is followed.
      piece->SetPosition(Lerp(piece->Position(), goal->Position(), elapsed * kSharePerSecond));
    }
    co_await EndOfFrame();
  }
}

}  // namespace minigames
