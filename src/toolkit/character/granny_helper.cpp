/*
 * Offers SetSkin as an operation and hands the skin's name to the figure's skeleton player.
 */
#include "toolkit/character/granny_helper.h"

#include "toolkit/skeletal/kx_skeleton_player.h"

namespace toolkit {

REGISTER(Granny_Helper) {
  FIELDS(Granny_skeleton);
  OPERATIONS(SetSkin);
}

void Granny_Helper::SetSkin(const std::string& skin) { Granny_skeleton->WearSkin(skin); }

}  // namespace toolkit
