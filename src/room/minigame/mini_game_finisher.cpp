/*
 * On start, searches the MinigameObjects for the interactable name in minigameName; without a
 * match, minigame stays unset.
 */
#include "room/minigame/mini_game_finisher.h"

#include "room/minigame/minigame_object.h"

namespace room {

REGISTER(MiniGameFinisher) {
  FIELDS(minigameName);
  OPERATIONS(Finish);
}

void MiniGameFinisher::Start() {
  for (const auto& candidate : FindComponents<MinigameObject>()) {
    if (candidate->GetInteractableName() == minigameName) minigame = candidate;
  }
}

}  // namespace room
