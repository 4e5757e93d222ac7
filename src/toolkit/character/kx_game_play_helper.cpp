/*
 * Registers the component whose cast flag decides the intro's length.
 */
#include "toolkit/character/kx_game_play_helper.h"

namespace toolkit {

REGISTER(Kx_GamePlayHelper) { FIELDS(SoloMainCharacter); }

}  // namespace toolkit
