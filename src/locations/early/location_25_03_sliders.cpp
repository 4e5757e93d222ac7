/*
 * Takes its slider play from the base class and binds two drag events to their field names; a skip
 * first makes this object's own mini-game the current one, then runs the base's skip.
 */
#include "locations/early/location_25_03_sliders.h"

#include "room/minigame/minigame_controller.h"
#include "room/minigame/minigame_object.h"

namespace locations {

REGISTER(KxSlide_Location_25_03_VA) { type.Base<SlidersAnchor>(); }

REGISTER(KxSlide_Location_25_03) {
  type.Base<Sliders>();
  type.Field<&KxSlide_Location_25_03::onGrab>("onStartDragging");
  type.Field<&KxSlide_Location_25_03::onLetGo>("onFinishDragging");
}

void KxSlide_Location_25_03::MiniGameSkipped(const std::string& miniGameId) {
  MinigameController::instance->currentMinigame = Get<MinigameObject>();
  Sliders::MiniGameSkipped(miniGameId);
}

}  // namespace locations
