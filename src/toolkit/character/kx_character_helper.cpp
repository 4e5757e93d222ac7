#include "toolkit/character/kx_character_helper.h"

#include "room/rules/single_level_controller.h"

namespace toolkit {

REGISTER(KX_CharacterHelper) {
  FIELDS(delayFinishWindow);
  OPERATIONS(Outro);
}

void KX_CharacterHelper::Outro() { room::SingleLevelController::instance->GuyWentIntoLoo(0); }

}  // namespace toolkit
